// SPDX-License-Identifier: MIT
#include "core/Calculation.h"
#include "core/ResultText.h"
#include "finance/Consolidation.h"
#include "finance/ExactDecimal.h"
#include "finance/FinanceError.h"
#include "formats/ConsolidationReport.h"

#include <charconv>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The reports as a person with the United States settings reads them.
const TNumberFormat UnitedStatesNumbers = PersonNumberFormat(UnitedStatesSettings());

struct TTypedRow {
    const char* Balance;
    const char* Rate;
};

// Each figure the report must print; nullptr where the case states none.
struct TConsolidationCase {
    const char* Name;
    std::vector<TTypedRow> Rows;
    const char* Date;
    const char* Rate;
    const char* Average;
    const char* WindowText;
    const char* AnnualInterest; // "before, after, change"
    const char* Term;
    const char* MonthlyPayment;
};

void PrintTo(const TConsolidationCase& c, std::ostream* os) {
    *os << c.Name;
}

std::vector<TExactDebtRow> Rows(const std::vector<TTypedRow>& typed) {
    std::vector<TExactDebtRow> rows;
    rows.reserve(typed.size());
    for (const TTypedRow& row : typed) {
        rows.push_back({"", ParseExactDecimal(row.Balance), ParseExactDecimal(row.Rate)});
    }
    return rows;
}

double TypedDouble(const char* text) {
    double value = 0.0;
    std::from_chars(text, text + std::char_traits<char>::length(text), value);
    return value;
}

// The average as the window's label shows it for the same rows (at most ten).
std::string WindowAverageText(const std::vector<TTypedRow>& typed) {
    TDebts debts{};
    for (std::size_t n = 0; n < typed.size(); ++n) {
        debts[n].Balance = TypedDouble(typed[n].Balance);
        debts[n].Rate = TypedDouble(typed[n].Rate);
    }
    return FormatAverageRate(CalculateWeightedAverage(debts).Average, UnitedStatesSettings());
}

class ConsolidationTable : public testing::TestWithParam<TConsolidationCase> {};

TEST_P(ConsolidationTable, PrintsTheStatedFigures) {
    const TConsolidationCase& c = GetParam();
    const std::vector<TExactDebtRow> rows = Rows(c.Rows);
    const TConsolidation result = Consolidate(rows, ParseIsoDate(c.Date), std::nullopt);
    const std::string text =
        RenderConsolidationText(result, WindowAverageText(c.Rows), UnitedStatesNumbers);

    const auto expectLine = [&text](const std::string& line) {
        EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos)
            << "missing line \"" << line << "\" in:\n"
            << text;
    };
    expectLine("Consolidation rate on " + std::string(c.Date) + ": " + c.Rate + " %");
    if (c.Average != nullptr) {
        const std::string window =
            c.WindowText != nullptr ? std::string(c.WindowText) : WindowAverageText(c.Rows);
        expectLine("Weighted average rate: " + std::string(c.Average) + " % (the window shows " +
                   window + ")");
    }
    if (c.AnnualInterest != nullptr) {
        expectLine("Annual interest: " + std::string(c.AnnualInterest) + " a year");
    }
    if (c.Term != nullptr) {
        EXPECT_NE(text.find("\nTerm: " + std::string(c.Term) + ","), std::string::npos) << text;
    }
    if (c.MonthlyPayment != nullptr) {
        EXPECT_NE(text.find("\nMonthly payment: " + std::string(c.MonthlyPayment) + " a month"),
                  std::string::npos)
            << text;
    }
    EXPECT_NE(text.find("the lender decides"), std::string::npos);
}

const TConsolidationCase ConsolidationCases[] = {
    {"RoundsUpToTheNextEighth",
     {{"5000", "4.3"}, {"6000", "2.3"}},
     "2020-01-01",
     "3.250",
     "3.209091",
     nullptr,
     "353.00 before, 357.50 after, +4.50",
     "15 years",
     "77.29"},
    {"LargestBalanceHighRate",
     {{"6000", "4.5"}, {"3000", "6.8"}, {"1000", "3.2"}},
     "2020-01-01",
     "5.125",
     "5.060000",
     nullptr,
     "506.00 before, 512.50 after, +6.50",
     nullptr,
     nullptr},
    {"LargestBalanceLowRate",
     {{"6000", "3.2"}, {"3000", "4.5"}, {"1000", "6.8"}},
     "2020-01-01",
     "4.000",
     "3.950000",
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {"TwentyYearTerm",
     {{"5000", "3.4"}, {"7500", "6.8"}, {"10000", "6.8"}},
     "2020-01-01",
     "6.125",
     "6.044444",
     nullptr,
     nullptr,
     "20 years",
     "162.82"},
    {"ThreeLoans",
     {{"9000", "4.53"}, {"13500", "5.04"}, {"24000", "6.28"}},
     "2020-01-01",
     "5.625",
     "5.581290",
     nullptr,
     "2,595.30 before, 2,615.63 after, +20.33",
     nullptr,
     nullptr},
    {"ExactlyOnAnEighthStays",
     {{"11162.41", "7.625"}, {"21950.59", "7.625"}},
     "2020-01-01",
     "7.625",
     "7.625000",
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {"JustAboveAnEighthRoundsUp",
     {{"9999", "5"}, {"1", "6"}},
     "2020-01-01",
     "5.125",
     "5.000100",
     "5.000%",
     nullptr,
     nullptr,
     nullptr},
    {"WindowExample",
     {{"2500.00", "18.99"}, {"12000.50", "6.5"}},
     "2020-01-01",
     "8.750",
     nullptr,
     "8.653%",
     "1,254.78 before, 1,268.79 after, +14.01",
     nullptr,
     nullptr},
    {"CappedBefore2013",
     {{"10000", "9"}, {"10000", "10"}},
     "2010-01-01",
     "8.250",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {"UncappedFrom2013",
     {{"10000", "9"}, {"10000", "10"}},
     "2020-01-01",
     "9.500",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {"LastCappedDay",
     {{"10000", "9"}},
     "2013-06-30",
     "8.250",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {"FirstUncappedDay",
     {{"10000", "9"}},
     "2013-07-01",
     "9.000",
     nullptr,
     nullptr,
     nullptr,
     nullptr,
     nullptr},
    {"ZeroRate",
     {{"1200", "0"}},
     "2020-01-01",
     "0.000",
     "0.000000",
     nullptr,
     "0.00 before, 0.00 after, +0.00",
     "10 years",
     "50.00"}, // the standard plan's floor: the level payment, 10.00, is below it
};

INSTANTIATE_TEST_SUITE_P(Cases, ConsolidationTable, testing::ValuesIn(ConsolidationCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(ConsolidationTerm, FollowsTheRuleInForceOnEachSideOfItsLastDay) {
    const std::vector<TExactDebtRow> rows = Rows({{"50000", "5"}});
    // 50,000 owed: 25 years by total indebtedness, 20 under the tiered standard plan.
    const TConsolidation later = Consolidate(rows, {2026, 7, 1}, std::nullopt);
    EXPECT_EQ(later.Term.Years, 20);
    EXPECT_EQ(later.Term.Basis, TTermBasis::StandardTerm);
    EXPECT_EQ(later.Term.Rule, &RepaymentTermRuleOn({2026, 7, 1}));
    EXPECT_EQ(later.MonthlyPaymentCents, 32998); // 50,000 at 5 % over 240 months
    const std::string asked =
        RenderConsolidationText(Consolidate(rows, {2026, 7, 1}, 25), "", UnitedStatesNumbers);
    EXPECT_NE(asked.find("\nTerm: 25 years, as asked\n"), std::string::npos) << asked;
    const std::string standard = RenderConsolidationText(
        Consolidate(rows, {2026, 6, 30}, std::nullopt), "", UnitedStatesNumbers);
    EXPECT_NE(standard.find("\nTerm: 25 years, the standard term"), std::string::npos) << standard;
}

TEST(ConsolidationPayment, TermInterestIsWhatThePaymentsPayAboveTheTotal) {
    const TConsolidation result =
        Consolidate(Rows({{"5000", "4.3"}, {"6000", "2.3"}}), {2020, 1, 1}, std::nullopt);
    EXPECT_EQ(result.MonthlyPaymentCents, 7729);
    EXPECT_EQ(result.TermInterestCents, 7729 * 180 - 1100000);
}

struct TRefusalCase {
    const char* Name;
    std::vector<TTypedRow> Rows;
};

void PrintTo(const TRefusalCase& c, std::ostream* os) {
    *os << c.Name;
}

class ConsolidationRefusal : public testing::TestWithParam<TRefusalCase> {};

TEST_P(ConsolidationRefusal, GivesAMessageNeverARate) {
    EXPECT_THROW(Consolidate(Rows(GetParam().Rows), {2020, 1, 1}, std::nullopt), EFinanceError);
}

const TRefusalCase RefusalCases[] = {
    {"NoRows", {}},
    {"ZeroBalance", {{"1000", "5"}, {"0", "6"}}},
    {"NegativeBalance", {{"1000", "5"}, {"-100", "6"}}},
    {"BalancesCancelToZero", {{"100", "7"}, {"-100", "3"}}},
    {"NegativeRate", {{"1000", "-1"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConsolidationRefusal, testing::ValuesIn(RefusalCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(ConsolidationRefusal, NamesTheRowAndRefusesDatesBeforeTheRules) {
    try {
        Consolidate(Rows({{"1000", "5"}, {"0", "6"}}), {2020, 1, 1}, std::nullopt);
        FAIL();
    } catch (const EFinanceError& error) {
        EXPECT_NE(std::string(error.what()).find("row 2"), std::string::npos) << error.what();
    }
    EXPECT_THROW(Consolidate(Rows({{"1000", "5"}}), {1998, 9, 30}, std::nullopt), EFinanceError);
}

} // namespace
} // namespace velmora
