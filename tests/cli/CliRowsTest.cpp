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

// The values file is shared by every user of the machine: numbers another user's window saved
// under other regional settings read as the amounts they were.
struct TOtherSeparatorCase {
    std::string_view Name;
    std::string_view Locale;
    std::string_view Saved; // the first row's lines
};

void PrintTo(const TOtherSeparatorCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TOtherSeparatorCase OtherSeparatorCases[] = {
    {"CommaFileUnderPoint", "en_US.UTF-8", "Balance1=4200,17\r\nRate1=18,99\r\n"},
    {"PointFileUnderComma", "de_DE.UTF-8", "Balance1=4200.17\r\nRate1=18.99\r\n"},
    {"CommaScientificUnderPoint", "C.UTF-8", "Balance1=4,20017E3\r\nRate1=1,899E1\r\n"},
};

class TCliOtherSeparatorTest : public TCliProcessTest,
                               public ::testing::WithParamInterface<TOtherSeparatorCase> {};

TEST_P(TCliOtherSeparatorTest, ValuesFileNumbersReadAsTheAmountsSaved) {
    const TOtherSeparatorCase& c = GetParam();
    WriteBytes(valuesPath(), "[LastValues]\r\nDescription1=Rent\r\n" + std::string(c.Saved));
    const TCliRun rows =
        run({QStringLiteral("rows"), QStringLiteral("--format"), QStringLiteral("json")},
            QString::fromLatin1(c.Locale.data(), std::ssize(c.Locale)));
    ASSERT_EQ(rows.Status, 0) << rows.Errors;
    const QJsonObject first = QJsonDocument::fromJson(QByteArray::fromStdString(rows.Out))
                                  .object()
                                  .value(QLatin1StringView("rows"))
                                  .toArray()
                                  .at(0)
                                  .toObject();
    EXPECT_EQ(first.value(QLatin1StringView("balance")).toString(), QStringLiteral("4200.17"))
        << rows.Out;
    EXPECT_EQ(first.value(QLatin1StringView("rate")).toString(), QStringLiteral("18.99"));
}

INSTANTIATE_TEST_SUITE_P(Files, TCliOtherSeparatorTest, ::testing::ValuesIn(OtherSeparatorCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
