// SPDX-License-Identifier: MIT
#include "RandomDebts.h"
#include "finance/ExactDecimal.h"
#include "finance/PayoffAnalysis.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct TTypedDebt {
    const char* Balance;
    const char* Rate;
    const char* Minimum;
};

TPayoffLedger Ledger(const std::vector<TTypedDebt>& typed) {
    std::vector<TPayoffDebt> debts;
    debts.reserve(typed.size());
    for (const TTypedDebt& debt : typed) {
        debts.push_back({"", ParseExactDecimal(debt.Balance), ParseExactDecimal(debt.Rate),
                         ParseExactDecimal(debt.Minimum)});
    }
    return PreparePayoffLedger(debts);
}

struct TSuggestionCase {
    const char* Name;
    std::vector<TTypedDebt> Debts;
    TCents Budget;
    TPayoffOrder Order;
    TCents Suggested;
    int Months;
    bool RaisedToMinimums;
};

void PrintTo(const TSuggestionCase& c, std::ostream* os) {
    *os << c.Name;
}

class PayoffSuggestion : public testing::TestWithParam<TSuggestionCase> {};

TEST_P(PayoffSuggestion, IsABudgetTheBorrowerMayPayWithItsRealMonths) {
    const TSuggestionCase& c = GetParam();
    const TPayoffAnalysis analysis = AnalysePayoff(Ledger(c.Debts), c.Budget, c.Order);
    ASSERT_FALSE(analysis.Plan);
    EXPECT_EQ(analysis.Suggestion.Budget, c.Suggested);
    EXPECT_EQ(analysis.Suggestion.Months, c.Months);
    EXPECT_EQ(analysis.Suggestion.RaisedToMinimums, c.RaisedToMinimums);
    EXPECT_GE(analysis.Suggestion.Budget, analysis.FirstMonthMinimums);
}

const TSuggestionCase SuggestionCases[] = {
    // 10,000 at 20 % with 250.00 due: the 120-month budget, 193.26, is below the minimum, so
    // the suggestion is 250.00, which clears it in month 67 (n = −ln(1 − iL/P) / ln(1 + i)
    // = 66.5 with i = 20 / 1200).
    {"RaisedToTheMinimumDue",
     {{"10000", "20", "250"}},
     15000,
     TPayoffOrder::Avalanche,
     25000,
     67,
     true},
    // Nothing due: the 120-month budget itself, debt-free in its 120th month.
    {"TheTenYearBudget", {{"10000", "2", "0"}}, 1668, TPayoffOrder::Snowball, 9202, 120, false},
    {"ZeroRateMinimumAboveTheTenYearBudget",
     {{"1200", "0", "100"}},
     50,
     TPayoffOrder::Input,
     10000,
     12,
     true},
};

INSTANTIATE_TEST_SUITE_P(Cases, PayoffSuggestion, testing::ValuesIn(SuggestionCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(PayoffSuggestionProperties, ThePlanOnTheSuggestionFinishesWhenItSays) {
    TRandom random(36);
    int raised = 0;
    for (int table = 0; table < 150; ++table) {
        const TPayoffLedger ledger = PreparePayoffLedger(RandomPayoffDebts(random));
        const auto order = static_cast<TPayoffOrder>(table % 3);
        const TPayoffAnalysis analysis = AnalysePayoff(ledger, 0, order);
        ASSERT_FALSE(analysis.Plan);
        SCOPED_TRACE("table " + std::to_string(table));
        const TSuggestedBudget& suggestion = analysis.Suggestion;
        EXPECT_GE(suggestion.Budget, analysis.FirstMonthMinimums);
        EXPECT_GE(suggestion.Budget, analysis.FallbackBudget);
        raised += suggestion.RaisedToMinimums ? 1 : 0;
        const TPlanRun run = RunPlan(ledger, suggestion.Budget, PayoffSequence(ledger, order),
                                     {true, PlanHorizonMonths});
        EXPECT_EQ(run.Outcome, TPlanOutcome::Finished);
        EXPECT_EQ(run.Months, suggestion.Months);
        // The suggestion is a budget on which the analysis itself offers that plan.
        const TPayoffAnalysis taken = AnalysePayoff(ledger, suggestion.Budget, order);
        ASSERT_TRUE(taken.Plan);
        EXPECT_EQ(taken.Plan->Run.Months, suggestion.Months);
    }
    EXPECT_GT(raised, 10);
}

struct TMinimumsCase {
    const char* Name;
    std::vector<TTypedDebt> Debts;
    TCents Budget;
    TPlanOutcome MinimumsOutcome;
    int MinimumsMonths; // when it finishes
    TCents MinimumsInterest;
    int MonthsSaved;
    TCents InterestSaved;
};

void PrintTo(const TMinimumsCase& c, std::ostream* os) {
    *os << c.Name;
}

class MinimumsOnly : public testing::TestWithParam<TMinimumsCase> {};

TEST_P(MinimumsOnly, ComparesThePlanWithPayingOnlyTheMinimums) {
    const TMinimumsCase& c = GetParam();
    const TPayoffAnalysis analysis =
        AnalysePayoff(Ledger(c.Debts), c.Budget, TPayoffOrder::Avalanche);
    ASSERT_TRUE(analysis.Plan);
    ASSERT_TRUE(analysis.MinimumsOnly);
    const TPlanRun& minimums = analysis.MinimumsOnly->Run;
    EXPECT_EQ(minimums.Outcome, c.MinimumsOutcome);
    const std::optional<TPlanSavings> savings = SavingsAgainstMinimums(analysis);
    if (c.MinimumsOutcome != TPlanOutcome::Finished) {
        EXPECT_FALSE(savings);
        return;
    }
    EXPECT_EQ(minimums.Months, c.MinimumsMonths);
    EXPECT_EQ(minimums.TotalInterest, c.MinimumsInterest);
    ASSERT_TRUE(savings);
    EXPECT_EQ(savings->Months, c.MonthsSaved);
    EXPECT_EQ(savings->Interest, c.InterestSaved);
}

// Worked out month by month apart from the library, under the same monthly model. The cards
// are the README's example: on 375.00 a month debt-free in month 27 with 1,987.16 interest.
const TMinimumsCase MinimumsCases[] = {
    {"ZeroRateHalvesTheMonths", {{"1200", "0", "100"}}, 20000, TPlanOutcome::Finished, 12, 0, 6, 0},
    {"TwelvePercent", {{"1000", "12", "100"}}, 10000, TPlanOutcome::Finished, 11, 5898, 0, 0},
    {"TheReadmesCards",
     {{"5000", "18.99", "100"}, {"3000", "24.99", "75"}},
     37500,
     TPlanOutcome::Finished,
     100,
     849076,
     73,
     849076 - 198716},
    {"MinimumBelowTheInterest",
     {{"10000", "30", "100"}},
     50000,
     TPlanOutcome::NeverFinishes,
     0,
     0,
     0,
     0},
    {"NoMinimum",
     {{"500", "5", "0"}, {"500", "5", "50"}},
     20000,
     TPlanOutcome::NeverFinishes,
     0,
     0,
     0,
     0},
};

INSTANTIATE_TEST_SUITE_P(Cases, MinimumsOnly, testing::ValuesIn(MinimumsCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(MinimumsOnlyProperties, APlanNeverTakesLongerOrChargesMoreThanTheMinimums) {
    TRandom random(2027);
    int compared = 0;
    for (int table = 0; table < 300; ++table) {
        const TPayoffLedger ledger = PreparePayoffLedger(RandomPayoffDebts(random));
        const TPayoffAnalysis probe = AnalysePayoff(ledger, 0, TPayoffOrder::Input);
        const TCents extra = std::uniform_int_distribution<TCents>(0, 60000)(random);
        const auto order = static_cast<TPayoffOrder>(table % 3);
        const TPayoffAnalysis analysis =
            AnalysePayoff(ledger, probe.FirstMonthMinimums + extra, order);
        if (!analysis.Plan) {
            continue;
        }
        SCOPED_TRACE("table " + std::to_string(table));
        ASSERT_TRUE(analysis.MinimumsOnly);
        // Each debt gets at least its minimum in the plan, so it never owes more than it would
        // on its minimums alone.
        if (const std::optional<TPlanSavings> savings = SavingsAgainstMinimums(analysis)) {
            ++compared;
            EXPECT_GE(savings->Months, 0);
            EXPECT_GE(savings->Interest, 0);
        }
    }
    EXPECT_GT(compared, 50);
}

struct TFailureCase {
    const char* Name;
    std::vector<TTypedDebt> Debts;
    TCents Budget;
    TPlanOutcome Outcome;
    TPayoffOrder Order;
};

void PrintTo(const TFailureCase& c, std::ostream* os) {
    *os << c.Name;
}

class FailureName : public testing::TestWithParam<TFailureCase> {};

TEST_P(FailureName, NamesWhatHappensOverTheWholeHorizon) {
    const TFailureCase& c = GetParam();
    const TPayoffLedger ledger = Ledger(c.Debts);
    const TPlanRun run =
        RunPlan(ledger, c.Budget, PayoffSequence(ledger, c.Order), {true, PlanHorizonMonths});
    EXPECT_EQ(run.Outcome, c.Outcome);
    EXPECT_EQ(AnalysePayoff(ledger, c.Budget, c.Order).Refusal, c.Outcome);
}

const TFailureCase FailureCases[] = {
    // Month 1 already leaves more owed than 1,199 more months of 100.00 could pay, yet the
    // 0 % debt went down; in month 2 nothing does. Either way the 12 % debt only grows.
    {"SureTooLongInMonthOneThenNothingGoesDown",
     {{"100", "0", "0"}, {"118720", "12", "0"}},
     10000,
     TPlanOutcome::NeverFinishes,
     TPayoffOrder::Snowball},
    {"WithinReachInMonthOneThenNothingGoesDown",
     {{"100", "0", "0"}, {"118700", "12", "0"}},
     10000,
     TPlanOutcome::NeverFinishes,
     TPayoffOrder::Snowball},
    // 10,000 at 2 % is charged 16.67 a month: paying that, it never goes down; a cent more
    // and it goes down every month, though by far too little for 1,200 months.
    {"PaymentEqualToTheInterest",
     {{"10000", "2", "0"}},
     1667,
     TPlanOutcome::NeverFinishes,
     TPayoffOrder::Avalanche},
    {"ACentAboveTheInterest",
     {{"10000", "2", "0"}},
     1668,
     TPlanOutcome::TooLong,
     TPayoffOrder::Avalanche},
};

INSTANTIATE_TEST_SUITE_P(Cases, FailureName, testing::ValuesIn(FailureCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TLongRateCase {
    const char* Name;
    const char* Balance;
    const char* Rate;
    TCents FirstInterest;
};

void PrintTo(const TLongRateCase& c, std::ostream* os) {
    *os << c.Name;
}

class LongRate : public testing::TestWithParam<TLongRateCase> {};

TEST_P(LongRate, IsChargedExactlyFromEveryDigit) {
    const TLongRateCase& c = GetParam();
    const TPayoffLedger ledger = Ledger({{c.Balance, c.Rate, "0"}});
    EXPECT_EQ(AnalysePayoff(ledger, 0, TPayoffOrder::Input).FirstMonthInterest, c.FirstInterest);
    TCents charged = -1;
    const TScheduleSink sink = [&charged](const TScheduleEntry& e) {
        if (e.Month == 1) {
            charged = e.Interest;
        }
    };
    RunPlan(ledger, 100000, PayoffSequence(ledger, TPayoffOrder::Input), {true, 1}, &sink);
    EXPECT_EQ(charged, c.FirstInterest);
}

// 12.00 at 0.5 % a year is charged exactly half a cent a month: the sixteenth decimal decides.
const TLongRateCase LongRateCases[] = {
    {"HalfACentRoundsUp", "12", "0.5", 1},
    {"JustAboveHalf", "12", "0.5000000000000001", 1},
    {"JustBelowHalf", "12", "0.4999999999999999", 0},
    {"SixteenDecimalsThatReduce", "12", "0.1234567890123456", 0},
    {"ThirtyDecimals", "1200000", "0.500000000000000000000000000001", 50000},
    {"ThirtyDecimalsBelow", "12", "0.499999999999999999999999999999", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, LongRate, testing::ValuesIn(LongRateCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
