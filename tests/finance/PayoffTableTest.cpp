// SPDX-License-Identifier: MIT
#include "core/RegionalSettings.h"
#include "finance/ExactDecimal.h"
#include "finance/FinanceError.h"
#include "finance/GmpInt64.h"
#include "finance/PayoffAnalysis.h"
#include "formats/PayoffReport.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The reports as a person with the United States settings reads them.
const TNumberFormat UnitedStatesNumbers = PersonNumberFormat(UnitedStatesSettings());
// Month 1 of every plan here: month 12 is 2027-12, month 13 2028-01.
constexpr TCalendarMonth PlanStart{2027, 1};

struct TTypedDebt {
    const char* Balance;
    const char* Rate;
    const char* Minimum;
};

struct TPayoffCase {
    const char* Name;
    std::vector<TTypedDebt> Debts;
    const char* Budget;
    TPayoffOrder Order;
    std::vector<std::string> Lines; // each must appear as a whole line of the text
};

void PrintTo(const TPayoffCase& c, std::ostream* os) {
    *os << c.Name;
}

TPayoffLedger Ledger(const std::vector<TTypedDebt>& typed) {
    std::vector<TPayoffDebt> debts;
    for (std::size_t n = 0; n < typed.size(); ++n) {
        debts.push_back({"debt " + std::to_string(n + 1), ParseExactDecimal(typed[n].Balance),
                         ParseExactDecimal(typed[n].Rate), ParseExactDecimal(typed[n].Minimum)});
    }
    return PreparePayoffLedger(debts);
}

class PayoffTable : public testing::TestWithParam<TPayoffCase> {};

TEST_P(PayoffTable, PrintsTheStatedPlan) {
    const TPayoffCase& c = GetParam();
    const TPayoffLedger ledger = Ledger(c.Debts);
    const TPayoffAnalysis analysis =
        AnalysePayoff(ledger, ExactCents(ParseExactDecimal(c.Budget), "budget"), c.Order);
    const std::string text =
        "\n" + RenderPayoffText(ledger, analysis, {PlanStart, false}, UnitedStatesNumbers);
    for (const std::string& line : c.Lines) {
        EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos)
            << "missing line \"" << line << "\" in:" << text;
    }
}

const TPayoffCase PayoffCases[] = {
    {"OneDebtAboveItsMinimum",
     {{"10000", "20", "250"}},
     "500",
     TPayoffOrder::Avalanche,
     {"Interest in month 1: 166.67", "Debt-free in 2029-01 (month 25); total interest 2,266.06.",
      "1. debt 1: 10,000.00 at 20 %, minimum 250.00; cleared in 2029-01 (month 25), interest "
      "2,266.06"}},
    {"BelowTheMinimum",
     {{"10000", "20", "250"}},
     "150",
     TPayoffOrder::Avalanche,
     // The 120-month budget (193.26) is below the minimum; the minimum clears the debt in
     // n = -ln(1 - iL/P) / ln(1 + i) = 66.5 months, i = 20 / 1200, L = 10,000, P = 250.
     {"No plan (below_minimums): the budget of 150.00 is below the minimums due, 250.00 a "
      "month.",
      "Interest-only payment: 166.67 a month.",
      "A budget of 250.00 a month, the minimums due, clears every debt in 67 months, debt-free "
      "in 2032-07 (avalanche order, each debt its minimum and the rest by that order)."}},
    {"ZeroRate",
     {{"1200", "0", "100"}},
     "100",
     TPayoffOrder::Avalanche,
     {"Debt-free in 2027-12 (month 12); total interest 0.00.", "Interest in month 1: 0.00"}},
    {"HigherRateClearedFirst",
     {{"5000", "18.99", "100"}, {"3000", "24.99", "75"}},
     "375",
     TPayoffOrder::Avalanche,
     {"Debt-free in 2029-03 (month 27); total interest 1,987.16.",
      "2. debt 2: 3,000.00 at 24.99 %, minimum 75.00; cleared in 2028-01 (month 13), interest "
      "439.18",
      "1. debt 1: 5,000.00 at 18.99 %, minimum 100.00; cleared in 2029-03 (month 27), interest "
      "1,547.98"}},
    {"InterestAboveTheMinimumNeverFinishes",
     {{"10000", "30", "100"}},
     "100",
     TPayoffOrder::Avalanche,
     {"No plan (never_finishes): with 100.00 a month there comes a month, within 1200, in which "
      "every open debt is charged at least what it is paid, so none goes down again; it never "
      "finishes.",
      "Interest-only payment: 250.00 a month."}},
    {"LongerThanTheHorizon",
     {{"10000", "2", "0"}},
     "16.68",
     TPayoffOrder::Snowball,
     // No minimum: the suggestion is the 120-month level payment, 92.01 rounded up to a cent.
     {"No plan (too_long): 16.68 a month does not clear the debts within 1200 months, though "
      "some debt goes down every month.",
      "Interest-only payment: 16.67 a month.",
      "A budget of 92.02 a month clears every debt in 120 months, debt-free in 2036-12 "
      "(snowball order, each debt its minimum and the rest by that order)."}},
    {"ZeroBudget",
     {{"100", "0", "0"}},
     "0",
     TPayoffOrder::Input,
     // 119 × 0.84 = 99.96: the 120th month clears the last 0.04.
     {"No plan (never_finishes): with 0.00 a month there comes a month, within 1200, in which "
      "every open debt is charged at least what it is paid, so none goes down again; it never "
      "finishes.",
      "A budget of 0.84 a month clears every debt in 120 months, debt-free in 2036-12 (input "
      "order, each debt its minimum and the rest by that order)."}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PayoffTable, testing::ValuesIn(PayoffCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(PayoffOrder, TiesFollowTheStatedRules) {
    const TPayoffLedger ledger = Ledger({{"500", "10", "0"},
                                         {"300", "10", "0"},
                                         {"300", "12", "0"},
                                         {"300", "10", "0"},
                                         {"900", "15", "0"}});
    using TSequence = std::vector<std::size_t>;
    // Highest rate first; equal rates: smaller balance; then as given.
    EXPECT_EQ(PayoffSequence(ledger, TPayoffOrder::Avalanche), (TSequence{4, 2, 1, 3, 0}));
    // Smallest balance first; equal balances: higher rate; then as given.
    EXPECT_EQ(PayoffSequence(ledger, TPayoffOrder::Snowball), (TSequence{2, 1, 3, 0, 4}));
    EXPECT_EQ(PayoffSequence(ledger, TPayoffOrder::Input), (TSequence{0, 1, 2, 3, 4}));
}

TEST(PayoffComparison, ShowsBothOrdersSideBySide) {
    // Avalanche clears the 25 % debt first, snowball the small 5 % one: avalanche pays less.
    const TPayoffLedger ledger = Ledger({{"1000", "5", "25"}, {"8000", "25", "200"}});
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, 60000, TPayoffOrder::Input);
    ASSERT_TRUE(analysis.Avalanche && analysis.Snowball);
    EXPECT_LT(analysis.Avalanche->Run.TotalInterest, analysis.Snowball->Run.TotalInterest);
    const std::string text =
        RenderPayoffText(ledger, analysis, {PlanStart, false}, UnitedStatesNumbers);
    const std::string row =
        "Total interest  " +
        FormatCents(MpzOf(analysis.Avalanche->Run.TotalInterest), TNumberFormat{".", ","});
    EXPECT_NE(text.find(row), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("the lender decides the interest charged and the payments.\n"))
        << text;
}

struct TRefusalCase {
    const char* Name;
    TTypedDebt Debt;
};

void PrintTo(const TRefusalCase& c, std::ostream* os) {
    *os << c.Name;
}

class PayoffRefusal : public testing::TestWithParam<TRefusalCase> {};

TEST_P(PayoffRefusal, NamesTheRow) {
    try {
        Ledger({{"100", "5", "10"}, GetParam().Debt});
        FAIL() << "accepted";
    } catch (const EFinanceError& error) {
        EXPECT_NE(std::string(error.what()).find("row 2"), std::string::npos) << error.what();
    }
}

const TRefusalCase RefusalCases[] = {
    {"ZeroBalance", {"0", "5", "10"}},
    {"NegativeBalance", {"-5", "5", "10"}},
    {"FractionOfACent", {"100.005", "5", "10"}},
    {"NegativeRate", {"100", "-1", "10"}},
    {"NegativeMinimum", {"100", "5", "-10"}},
    {"BalanceBeyondTheIntegers", {"92233720368547758.08", "5", "10"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PayoffRefusal, testing::ValuesIn(RefusalCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(PayoffRefusal, NoDebtsOrANegativeBudget) {
    EXPECT_THROW(PreparePayoffLedger({}), EFinanceError);
    EXPECT_THROW(AnalysePayoff(Ledger({{"100", "5", "10"}}), -1, TPayoffOrder::Avalanche),
                 EFinanceError);
    EXPECT_THROW(ExactCents(ParseExactDecimal("10.001"), "the budget"), EFinanceError);
}

TEST(PayoffRefusal, GrowthBeyondTheIntegersIsAnErrorNotAWrap) {
    const TPayoffLedger ledger = Ledger({{"90000000000000000", "1000", "0"}});
    EXPECT_THROW(AnalysePayoff(ledger, 1, TPayoffOrder::Avalanche), EFinanceError);
}

// Every balance and month fits, yet what a debt is paid over the plan (its balance and its
// interest) outgrows the integers before it is cleared, near month 132 of 196.
TEST(PayoffRefusal, PaidOverThePlanBeyondTheIntegersIsAnErrorNotAWrap) {
    const TPayoffLedger ledger = Ledger({{"60000000000000000", "12", "0"}});
    const std::vector<std::size_t> sequence{0};
    EXPECT_THROW(RunPlan(ledger, 70000000000000000, sequence, {true, PlanHorizonMonths}),
                 EFinanceError);
}

} // namespace
} // namespace velmora
