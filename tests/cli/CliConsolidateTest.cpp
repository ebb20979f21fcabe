// SPDX-License-Identifier: MIT
#include "CliProcess.h"

#include <QDate>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

struct TTypedDebt {
    std::string_view Balance;
    std::string_view Rate;
};

QByteArray Text(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

QByteArray CsvOf(const std::vector<TTypedDebt>& debts) {
    QByteArray csv = "description,balance,rate\n";
    int number = 0;
    for (const TTypedDebt& debt : debts) {
        csv += "Loan " + QByteArray::number(++number) + "," + Text(debt.Balance) + "," +
               Text(debt.Rate) + "\n";
    }
    return csv;
}

// The same debts as JSON numbers, so the JSON reader's path to the exact digits runs too.
QByteArray JsonOf(const std::vector<TTypedDebt>& debts) {
    QByteArray json = "[";
    int number = 0;
    for (const TTypedDebt& debt : debts) {
        ++number;
        json += QByteArray(number == 1 ? "" : ",") + "{\"description\": \"Loan " +
                QByteArray::number(number) + "\", \"balance\": " + Text(debt.Balance) +
                ", \"rate\": " + Text(debt.Rate) + "}";
    }
    return json + "]";
}

// Lines the report must hold for a set of debts on a date, as the program prints them with
// United States settings.
struct TConsolidateCase {
    std::string_view Name;
    std::vector<TTypedDebt> Debts;
    std::string_view Date;
    std::vector<std::string_view> Lines;
};

constexpr std::string_view FifteenYearStandardTerm =
    "Term: 15 years, the standard term for 11,000.00 counted (terms by total education loan "
    "indebtedness: under 7,500: 10 years; under 10,000: 12; under 20,000: 15; under 40,000: 20; "
    "under 60,000: 25; else 30)";

const TConsolidateCase ConsolidateCases[] = {
    {"RoundsUpToTheNextEighth",
     {{"5000", "4.3"}, {"6000", "2.3"}},
     "2020-01-01",
     {"Consolidation rate on 2020-01-01: 3.250 %",
      "Weighted average rate: 3.209091 % (the window shows 3.209%)",
      "Annual interest: 353.00 before, 357.50 after, +4.50 a year", FifteenYearStandardTerm,
      "Monthly payment: 77.29 a month, 180 payments"}},
    {"OnAnEighthAlreadyIsNotRaised",
     {{"11162.41", "7.625"}, {"21950.59", "7.625"}},
     "2020-01-01",
     {"Consolidation rate on 2020-01-01: 7.625 %",
      "Weighted average rate: 7.625000 % (the window shows 7.625%)"}},
    {"JustAboveAnEighthTheWindowHides",
     {{"9999", "5"}, {"1", "6"}},
     "2020-01-01",
     {"Consolidation rate on 2020-01-01: 5.125 %",
      "Weighted average rate: 5.000100 % (the window shows 5.000%)"}},
    {"TheWindowsWorkedExample",
     {{"2500.00", "18.99"}, {"12000.50", "6.5"}},
     "2020-01-01",
     {"Consolidation rate on 2020-01-01: 8.750 %",
      "Weighted average rate: 8.653374 % (the window shows 8.653%)",
      "Annual interest: 1,254.78 before, 1,268.79 after, +14.01 a year"}},
    {"CappedBefore2013",
     {{"10000", "9"}, {"10000", "10"}},
     "2010-01-01",
     {"Consolidation rate on 2010-01-01: 8.250 %",
      "Rule: the weighted average rounded up to the next 1/8 %, at most 8.25 %"}},
    {"NoCapFrom2013",
     {{"10000", "9"}, {"10000", "10"}},
     "2020-01-01",
     {"Consolidation rate on 2020-01-01: 9.500 %",
      "Rule: the weighted average rounded up to the next 1/8 %, no cap"}},
};

class TCliConsolidateTest : public TCliProcessTest,
                            public ::testing::WithParamInterface<TConsolidateCase> {
protected:
    TCliRun consolidate(const QString& from, const QByteArray& input) const {
        return run({QStringLiteral("consolidate"), QStringLiteral("--from"), from,
                    QStringLiteral("--date"), QString::fromUtf8(Text(GetParam().Date)),
                    QStringLiteral("-")},
                   QStringLiteral("en_US.UTF-8"), input);
    }
};

TEST_P(TCliConsolidateTest, PrintsTheStatedFiguresFromCsvAndJson) {
    const TConsolidateCase& testCase = GetParam();
    const TCliRun fromCsv = consolidate(QStringLiteral("csv"), CsvOf(testCase.Debts));
    ASSERT_EQ(fromCsv.Status, 0) << fromCsv.Errors;
    for (const std::string_view line : testCase.Lines) {
        EXPECT_NE(fromCsv.Out.find("\n" + std::string(line) + "\n"), std::string::npos)
            << "missing \"" << line << "\" in:\n"
            << fromCsv.Out;
    }
    EXPECT_NE(fromCsv.Out.find("the lender decides"), std::string::npos) << fromCsv.Out;
    EXPECT_TRUE(fromCsv.Errors.empty()) << fromCsv.Errors;

    const TCliRun fromJson = consolidate(QStringLiteral("json"), JsonOf(testCase.Debts));
    ASSERT_EQ(fromJson.Status, 0) << fromJson.Errors;
    EXPECT_EQ(fromJson.Out, fromCsv.Out);
}

INSTANTIATE_TEST_SUITE_P(Rules, TCliConsolidateTest, ::testing::ValuesIn(ConsolidateCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// With no input the window's values file is read; its empty rows are no debts, so two debts
// imported into it consolidate as the same two debts given as CSV.
TEST_F(TCliProcessTest, ConsolidateReadsTheValuesFileWithoutItsEmptyRows) {
    const QByteArray csv = CsvOf({{"6000", "4.5"}, {"3000", "6.8"}, {"1000", "3.2"}});
    WriteBytes(pathOf(QStringLiteral("debts.csv")), csv.toStdString());
    const TCliRun imported = run({QStringLiteral("import"), pathOf(QStringLiteral("debts.csv"))});
    ASSERT_EQ(imported.Status, 0) << imported.Errors;

    const QStringList onDate{QStringLiteral("--date"), QStringLiteral("2020-01-01")};
    const TCliRun fromValuesFile =
        run(QStringList{QStringLiteral("consolidate")} + onDate, QStringLiteral("en_US.UTF-8"));
    ASSERT_EQ(fromValuesFile.Status, 0) << fromValuesFile.Errors;
    EXPECT_NE(fromValuesFile.Out.find("\nConsolidation rate on 2020-01-01: 5.125 %\n"),
              std::string::npos)
        << fromValuesFile.Out;
    EXPECT_NE(fromValuesFile.Out.find("Debts: 3\n"), std::string::npos) << fromValuesFile.Out;

    const TCliRun fromCsv =
        run(QStringList{QStringLiteral("consolidate"), QStringLiteral("-")} + onDate,
            QStringLiteral("en_US.UTF-8"), csv);
    EXPECT_EQ(fromValuesFile.Out, fromCsv.Out);
}

// Without --date the rule is the one in force today, and the report names the day.
TEST_F(TCliProcessTest, ConsolidateIsFiguredForTodayByDefault) {
    const QString before = QDate::currentDate().toString(Qt::ISODate);
    const TCliRun result = run({QStringLiteral("consolidate"), QStringLiteral("-")},
                               QStringLiteral("en_US.UTF-8"), CsvOf({{"5000", "4.3"}}));
    const QString after = QDate::currentDate().toString(Qt::ISODate);
    ASSERT_EQ(result.Status, 0) << result.Errors;
    const auto named = [&result](const QString& day) {
        return result.Out.find("\nConsolidation rate on " + day.toStdString() + ": 4.375 %\n") !=
               std::string::npos;
    };
    EXPECT_TRUE(named(before) || named(after)) << result.Out;
}

// Every line of the default report, the term and its rule included, is the report of today's
// date given with --date: the term rule in force today, never a stand-in for it.
TEST_F(TCliProcessTest, ConsolidateByDefaultIsTheReportOfToday) {
    const QByteArray csv = CsvOf({{"15000", "4.5"}, {"10000", "6.8"}});
    const QString before = QDate::currentDate().toString(Qt::ISODate);
    const TCliRun byDefault = run({QStringLiteral("consolidate"), QStringLiteral("-")},
                                  QStringLiteral("en_US.UTF-8"), csv);
    const QString after = QDate::currentDate().toString(Qt::ISODate);
    ASSERT_EQ(byDefault.Status, 0) << byDefault.Errors;
    const auto onDate = [this, &csv](const QString& day) {
        return run({QStringLiteral("consolidate"), QStringLiteral("--date"), day,
                    QStringLiteral("-")},
                   QStringLiteral("en_US.UTF-8"), csv)
            .Out;
    };
    const std::string today = onDate(before);
    EXPECT_TRUE(byDefault.Out == today || byDefault.Out == onDate(after)) << byDefault.Out;
    EXPECT_NE(byDefault.Out.find("\nTerm rule: "), std::string::npos) << byDefault.Out;
}

// The --help of consolidate says whose loans the federal rule is for, and offers the private
// loan's comparison.
TEST_F(TCliProcessTest, ConsolidateHelpSaysWhoseLoansTheRuleIsFor) {
    const TCliRun help = run({QStringLiteral("consolidate"), QStringLiteral("--help")});
    ASSERT_EQ(help.Status, 0) << help.Errors;
    std::string flat; // the help wrapped anywhere, read as one line
    for (const char c : help.Out) {
        if (c == ' ' || c == '\n') {
            if (!flat.empty() && flat.back() != ' ') {
                flat.push_back(' ');
            }
        } else {
            flat.push_back(c);
        }
    }
    for (const char* part : {"For U.S. federal student loans only", "not credit cards",
                             "--offer-rate", "--offer-years", "--other-eligible"}) {
        EXPECT_NE(flat.find(part), std::string::npos) << part << " in:\n" << help.Out;
    }
}

// The term asked for replaces the standard one.
TEST_F(TCliProcessTest, ConsolidateTakesTheYearsAskedFor) {
    const TCliRun result =
        run({QStringLiteral("consolidate"), QStringLiteral("--date"), QStringLiteral("2020-01-01"),
             QStringLiteral("--years"), QStringLiteral("10"), QStringLiteral("-")},
            QStringLiteral("en_US.UTF-8"), CsvOf({{"5000", "4.3"}, {"6000", "2.3"}}));
    ASSERT_EQ(result.Status, 0) << result.Errors;
    EXPECT_NE(result.Out.find("\nTerm: 10 years, as asked\n"), std::string::npos) << result.Out;
    EXPECT_NE(result.Out.find("\nMonthly payment: 107.49 a month, 120 payments\n"),
              std::string::npos)
        << result.Out;
}

} // namespace
} // namespace velmora
