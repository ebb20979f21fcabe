// SPDX-License-Identifier: MIT
#include "CliProcess.h"
#include "formats/CsvRecords.h"

#include <QBuffer>
#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

// Lines the plan must hold for a CSV of debts and a budget.
struct TPayoffCase {
    std::string_view Name;
    std::string_view Csv;
    std::vector<std::string_view> Options;
    std::vector<std::string_view> Lines;
};

const TPayoffCase PayoffCases[] = {
    {"OneDebtAboveItsMinimum",
     "description,balance,rate,minimum\nCard,10000,20,250\n",
     {"--budget", "500"},
     {"Interest in month 1: 166.67", "Debt-free in 2029-01 (month 25); total interest 2,266.06.",
      "1. Card: 10,000.00 at 20 %, minimum 250.00; cleared in 2029-01 (month 25), interest "
      "2,266.06"}},
    {"BelowTheMinimum",
     "description,balance,rate,minimum\nCard,10000,20,250\n",
     {"--budget", "150"},
     // A budget the borrower may pay: the minimum, not the 120-month budget of 193.26 below it.
     {"No plan (below_minimums): the budget of 150.00 is below the minimums due, 250.00 a "
      "month.",
      "Interest-only payment: 166.67 a month.",
      "A budget of 250.00 a month, the minimums due, clears every debt in 67 months, debt-free "
      "in 2032-07 (avalanche order, each debt its minimum and the rest by that order)."}},
    {"ZeroRate",
     "description,balance,rate,minimum\nLoan from a friend,1200,0,100\n",
     {"--budget", "100"},
     {"Interest in month 1: 0.00", "Debt-free in 2027-12 (month 12); total interest 0.00."}},
    {"HigherRateClearedFirst",
     "description,balance,rate,minimum\nCard,5000,18.99,100\nStore card,3000,24.99,75\n",
     {"--budget", "375"},
     {"2. Store card: 3,000.00 at 24.99 %, minimum 75.00; cleared in 2028-01 (month 13), "
      "interest 439.18",
      "1. Card: 5,000.00 at 18.99 %, minimum 100.00; cleared in 2029-03 (month 27), interest "
      "1,547.98",
      "Debt-free in 2029-03 (month 27); total interest 1,987.16."}},
    {"TheFilesOrder",
     "description,balance,rate,minimum\nCard,5000,18.99,100\nStore card,3000,24.99,75\n",
     {"--budget", "375", "--order", "input"},
     {"Budget: 375.00 a month from 2027-01; order: input (in the order given)"}},
};

QStringList Arguments(const std::vector<std::string_view>& options) {
    // Month 1 of every plan is 2027-01, whatever the date of the run.
    QStringList arguments{QStringLiteral("payoff"),  QStringLiteral("--from"),
                          QStringLiteral("csv"),     QStringLiteral("--start"),
                          QStringLiteral("2027-01"), QStringLiteral("-")};
    for (const std::string_view option : options) {
        arguments << QString::fromUtf8(option.data(), static_cast<qsizetype>(option.size()));
    }
    return arguments;
}

class TCliPayoffTest : public TCliProcessTest, public ::testing::WithParamInterface<TPayoffCase> {};

TEST_P(TCliPayoffTest, PrintsTheStatedPlan) {
    const TPayoffCase& testCase = GetParam();
    // The plan is a report for a person: its amounts follow the regional settings.
    const TCliRun result =
        run(Arguments(testCase.Options), QStringLiteral("en_US.UTF-8"),
            QByteArray(testCase.Csv.data(), static_cast<qsizetype>(testCase.Csv.size())));
    // No plan is an answer too, not a failure.
    ASSERT_EQ(result.Status, 0) << result.Errors;
    EXPECT_TRUE(result.Errors.empty()) << result.Errors;
    // The answer is the first line.
    const std::string text = "\n" + result.Out;
    for (const std::string_view line : testCase.Lines) {
        EXPECT_NE(text.find("\n" + std::string(line) + "\n"), std::string::npos)
            << "missing \"" << line << "\" in:\n"
            << result.Out;
    }
}

INSTANTIATE_TEST_SUITE_P(Plans, TCliPayoffTest, ::testing::ValuesIn(PayoffCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Two debts as JSON, one description with a comma, quotation marks and a non-ASCII letter.
const QByteArray TwoDebtsJson = R"([
  {"description": "Café card, \"gold\"", "balance": "5000", "rate": 18.99, "minimum": 100},
  {"description": "Store card", "balance": 3000, "rate": "24.99", "minimum": "75.00"}
])";

const QString GoldCard = QStringLiteral("Café card, \"gold\"");

// Money text with two decimals as cents.
qint64 Cents(const QString& money) {
    bool ok = false;
    const qint64 cents = QString(money).remove(u'.').toLongLong(&ok);
    EXPECT_TRUE(ok && money.indexOf(u'.') == money.size() - 3) << money.toStdString();
    return cents;
}

struct TScheduleRow {
    int Month = 0;
    int Debt = 0;
    qint64 Interest = 0;
    qint64 Payment = 0;
    qint64 Balance = 0;

    friend bool operator==(const TScheduleRow&, const TScheduleRow&) = default;
};

// The schedule read back from either format, and what it must add up to: every debt paid to
// exactly 0.00, principal paid equal to the opening balance, no month above the budget.
void ExpectScheduleAddsUp(const std::vector<TScheduleRow>& schedule, int debtFreeMonth) {
    ASSERT_FALSE(schedule.empty());
    const std::map<int, qint64> openingBalances{{1, 500000}, {2, 300000}};
    std::map<int, qint64> principal;
    std::map<int, qint64> lastBalance;
    std::map<int, qint64> paidInMonth;
    int lastMonth = 0;
    for (const TScheduleRow& row : schedule) {
        EXPECT_GE(row.Month, lastMonth);
        lastMonth = row.Month;
        principal[row.Debt] += row.Payment - row.Interest;
        lastBalance[row.Debt] = row.Balance;
        paidInMonth[row.Month] += row.Payment;
    }
    EXPECT_EQ(lastMonth, debtFreeMonth);
    EXPECT_EQ(principal, openingBalances);
    EXPECT_EQ(lastBalance, (std::map<int, qint64>{{1, 0}, {2, 0}}));
    for (const auto& [month, paid] : paidInMonth) {
        EXPECT_LE(paid, 37500) << "month " << month;
    }
}

TEST_F(TCliProcessTest, PayoffScheduleAsJsonReadsBack) {
    const TCliRun result =
        run({QStringLiteral("payoff"), QStringLiteral("-"), QStringLiteral("--budget"),
             QStringLiteral("375"), QStringLiteral("--format"), QStringLiteral("json")},
            QStringLiteral("C.UTF-8"), TwoDebtsJson);
    ASSERT_EQ(result.Status, 0) << result.Errors;
    QJsonParseError error{};
    const QJsonObject document =
        QJsonDocument::fromJson(QByteArray::fromStdString(result.Out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();

    EXPECT_EQ(document.value(QLatin1StringView("budget")).toString(), QStringLiteral("375.00"));
    EXPECT_EQ(document.value(QLatin1StringView("order")).toString(), QStringLiteral("avalanche"));
    const QJsonObject plan = document.value(QLatin1StringView("plan")).toObject();
    const int debtFreeMonth = plan.value(QLatin1StringView("debtFreeMonth")).toInt();
    EXPECT_EQ(debtFreeMonth, 27);
    EXPECT_EQ(plan.value(QLatin1StringView("totalInterest")).toString(), QStringLiteral("1987.16"));
    const QJsonArray debts = plan.value(QLatin1StringView("debts")).toArray();
    ASSERT_EQ(debts.size(), 2);
    EXPECT_EQ(debts.at(0).toObject().value(QLatin1StringView("description")).toString(), GoldCard);
    EXPECT_EQ(debts.at(1).toObject().value(QLatin1StringView("payoffMonth")).toInt(), 13);

    const QJsonArray entries = document.value(QLatin1StringView("schedule")).toArray();
    std::vector<TScheduleRow> schedule;
    schedule.reserve(static_cast<std::size_t>(entries.size()));
    qint64 interest = 0;
    for (const auto& value : entries) {
        const QJsonObject entry = value.toObject();
        const auto money = [&entry](const char* name) {
            return Cents(entry.value(QLatin1StringView(name)).toString());
        };
        schedule.push_back({entry.value(QLatin1StringView("month")).toInt(),
                            entry.value(QLatin1StringView("debt")).toInt(), money("interest"),
                            money("payment"), money("balance")});
        interest += schedule.back().Interest;
    }
    ExpectScheduleAddsUp(schedule, debtFreeMonth);
    EXPECT_EQ(interest, 198716);
}

TEST_F(TCliProcessTest, PayoffScheduleAsCsvReadsBackAsTheJsonOne) {
    const auto schedule = [this](const char* format) {
        return run({QStringLiteral("payoff"), QStringLiteral("-"), QStringLiteral("--budget"),
                    QStringLiteral("375"), QStringLiteral("--format"), QString::fromLatin1(format)},
                   QStringLiteral("C.UTF-8"), TwoDebtsJson);
    };
    const TCliRun csv = schedule("csv");
    ASSERT_EQ(csv.Status, 0) << csv.Errors;

    QByteArray bytes = QByteArray::fromStdString(csv.Out);
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    TCsvRecords records(buffer);
    std::vector<TCsvField> fields;
    ASSERT_TRUE(records.Next(fields));
    std::vector<std::string> header;
    header.reserve(fields.size());
    for (const TCsvField& field : fields) {
        header.push_back(field.Text);
    }
    EXPECT_EQ(header, (std::vector<std::string>{"month", "debt", "description", "interest",
                                                "payment", "balance", "calendar_month"}));
    std::vector<std::string> calendarFromCsv;
    std::vector<TScheduleRow> fromCsv;
    while (records.Next(fields)) {
        ASSERT_EQ(fields.size(), 7U) << "line " << records.RecordLine();
        calendarFromCsv.push_back(fields[6].Text);
        const int debt = std::stoi(fields[1].Text);
        EXPECT_EQ(QString::fromStdString(fields[2].Text),
                  debt == 1 ? GoldCard : QStringLiteral("Store card"));
        fromCsv.push_back({std::stoi(fields[0].Text), debt,
                           Cents(QString::fromStdString(fields[3].Text)),
                           Cents(QString::fromStdString(fields[4].Text)),
                           Cents(QString::fromStdString(fields[5].Text))});
    }
    ExpectScheduleAddsUp(fromCsv, 27);

    const TCliRun json = schedule("json");
    ASSERT_EQ(json.Status, 0) << json.Errors;
    const QJsonArray entries = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out))
                                   .object()
                                   .value(QLatin1StringView("schedule"))
                                   .toArray();
    ASSERT_EQ(static_cast<std::size_t>(entries.size()), fromCsv.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        const TScheduleRow row{entry.value(QLatin1StringView("month")).toInt(),
                               entry.value(QLatin1StringView("debt")).toInt(),
                               Cents(entry.value(QLatin1StringView("interest")).toString()),
                               Cents(entry.value(QLatin1StringView("payment")).toString()),
                               Cents(entry.value(QLatin1StringView("balance")).toString())};
        EXPECT_EQ(row, fromCsv[static_cast<std::size_t>(i)]) << "entry " << i;
        EXPECT_EQ(entry.value(QLatin1StringView("calendarMonth")).toString().toStdString(),
                  calendarFromCsv[static_cast<std::size_t>(i)])
            << "entry " << i;
    }
}

// Without --start the plan begins the month after today: a run that straddles the turn of a
// month may see either day.
TEST_F(TCliProcessTest, PayoffStartsTheMonthAfterToday) {
    const auto monthAfter = [](QDate day) {
        return day.addMonths(1).toString(QStringLiteral("yyyy-MM")).toStdString();
    };
    const std::string before = monthAfter(QDate::currentDate());
    const TCliRun result =
        run({QStringLiteral("payoff"), QStringLiteral("-"), QStringLiteral("--budget"),
             QStringLiteral("100"), QStringLiteral("--format"), QStringLiteral("csv")},
            QStringLiteral("C.UTF-8"), "description,balance,rate,minimum\nLoan,100,0,100\n");
    const std::string after = monthAfter(QDate::currentDate());
    ASSERT_EQ(result.Status, 0) << result.Errors;
    const std::string header = "month,debt,description,interest,payment,balance,calendar_month\n";
    ASSERT_TRUE(result.Out.starts_with(header)) << result.Out;
    const std::string row = result.Out.substr(header.size());
    EXPECT_TRUE(row == "1,1,Loan,0.00,100.00,0.00," + before + "\n" ||
                row == "1,1,Loan,0.00,100.00,0.00," + after + "\n")
        << row;
}

// Without a plan the machine formats still say why and what would finish.
TEST_F(TCliProcessTest, PayoffWithoutAPlanGivesTheFallbackInEveryFormat) {
    const QByteArray input = "description,balance,rate,minimum\nCard,10000,20,250\n";
    const auto payoff = [this, &input](const char* format) {
        return run({QStringLiteral("payoff"), QStringLiteral("-"), QStringLiteral("--budget"),
                    QStringLiteral("150"), QStringLiteral("--start"), QStringLiteral("2027-01"),
                    QStringLiteral("--format"), QString::fromLatin1(format)},
                   QStringLiteral("C.UTF-8"), input);
    };
    const TCliRun csv = payoff("csv");
    ASSERT_EQ(csv.Status, 0) << csv.Errors;
    // Month 67 from 2027-01 is 2032-07.
    EXPECT_EQ(csv.Out, "result,interest_only,fallback_budget,fallback_months,"
                       "fallback_calendar_month\n"
                       "below_minimums,166.67,250.00,67,2032-07\n");

    const TCliRun json = payoff("json");
    ASSERT_EQ(json.Status, 0) << json.Errors;
    QJsonParseError error{};
    const QJsonObject document =
        QJsonDocument::fromJson(QByteArray::fromStdString(json.Out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.Out;
    EXPECT_TRUE(document.value(QLatin1StringView("plan")).isNull());
    EXPECT_EQ(document.value(QLatin1StringView("interestOnly")).toString(),
              QStringLiteral("166.67"));
    EXPECT_EQ(document.value(QLatin1StringView("fallbackBudget")).toString(),
              QStringLiteral("250.00"));
    EXPECT_EQ(document.value(QLatin1StringView("fallbackMonths")).toInt(), 67);
    EXPECT_EQ(document.value(QLatin1StringView("fallbackCalendarMonth")).toString(),
              QStringLiteral("2032-07"));
}

} // namespace
} // namespace velmora
