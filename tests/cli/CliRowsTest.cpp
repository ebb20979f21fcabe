// SPDX-License-Identifier: MIT
#include "CliProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velmora {
namespace {

double Number(const QJsonObject& object, const char* name) {
    bool ok = false;
    const double value = object.value(QLatin1StringView(name)).toString().toDouble(&ok);
    EXPECT_TRUE(ok) << name;
    return value;
}

// The rows' figures agree with one another and with the summary of the same rows: each weight
// is the row's share of the total, each weighted rate that share times the rate, and the
// totals are the summary's machine values.
TEST_F(TCliProcessTest, RowsAgreeWithTheSummary) {
    const QByteArray csv = "description,balance,rate\n"
                           "Credit card,2500,18.99\n"
                           "\"Car loan, blue\",12000.50,6.5\n"
                           "Overpaid,-300.25,0\n"
                           "Store card,830.249,24.90005\n";
    const TCliRun rows = run({QStringLiteral("rows"), QStringLiteral("--format"),
                              QStringLiteral("json"), QStringLiteral("-")},
                             QStringLiteral("C.UTF-8"), csv);
    ASSERT_EQ(rows.Status, 0) << rows.Errors;
    const TCliRun summary = run({QStringLiteral("summary"), QStringLiteral("--format"),
                                 QStringLiteral("json"), QStringLiteral("-")},
                                QStringLiteral("C.UTF-8"), csv);
    ASSERT_EQ(summary.Status, 0) << summary.Errors;

    QJsonParseError error{};
    const QJsonObject document =
        QJsonDocument::fromJson(QByteArray::fromStdString(rows.Out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << rows.Out;
    const QJsonObject machine =
        QJsonDocument::fromJson(QByteArray::fromStdString(summary.Out)).object();
    const QJsonArray list = document.value(QLatin1StringView("rows")).toArray();
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(machine.value(QLatin1StringView("rows")).toInt(), 4);

    const QJsonObject totals = document.value(QLatin1StringView("totals")).toObject();
    const double total = Number(totals, "balance");
    EXPECT_EQ(total, Number(machine, "totalBalance"));
    EXPECT_EQ(Number(totals, "averageRate"), Number(machine, "averageRate"));
    // The balances as the window's fields take them: the store card's to the cent.
    EXPECT_EQ(Number(list.at(3).toObject(), "balance"), 830.25);
    EXPECT_EQ(Number(list.at(3).toObject(), "rate"), 24.9001);
    EXPECT_EQ(list.at(1).toObject().value(QLatin1StringView("description")).toString(),
              QStringLiteral("Car loan, blue"));
    for (const auto& value : list) {
        const QJsonObject row = value.toObject();
        const double balance = Number(row, "balance");
        const double rate = Number(row, "rate");
        EXPECT_EQ(Number(row, "weight"), balance / total);
        EXPECT_EQ(Number(row, "weightedRate"), Number(row, "weight") * rate);
        EXPECT_EQ(Number(row, "annualInterest"), balance * rate / 100.0);
    }
}

} // namespace
} // namespace velmora
