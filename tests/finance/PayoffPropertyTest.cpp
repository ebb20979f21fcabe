// SPDX-License-Identifier: MIT
#include "RandomDebts.h"
#include "finance/ExactDecimal.h"
#include "finance/GmpInt64.h"
#include "finance/PayoffAnalysis.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace velmora {
namespace {

// balance × rate / 1200 to cents, halves up, worked out on rationals here.
TCents ExpectedInterest(TCents balance, const mpq_class& rate) {
    return Int64Of(ScaledHalfAwayFromZero(mpq_class(mpq_class(MpzOf(balance)) * rate / 1200), 0));
}

std::vector<TScheduleEntry> Schedule(const TPayoffLedger& ledger, const TOrderedPlan& plan,
                                     TCents budget) {
    std::vector<TScheduleEntry> entries;
    const TScheduleSink sink = [&entries](const TScheduleEntry& e) { entries.push_back(e); };
    RunPlan(ledger, budget, plan.Sequence, {true, PlanHorizonMonths}, &sink);
    return entries;
}

void CheckSchedule(const TPayoffLedger& ledger, const TPayoffAnalysis& analysis) {
    const TOrderedPlan& plan = *analysis.Plan;
    const std::vector<TScheduleEntry> entries = Schedule(ledger, plan, analysis.Budget);
    const std::size_t count = ledger.Debts.size();
    std::vector<TCents> balance(count);
    std::vector<TCents> paid(count);
    std::vector<TCents> interest(count);
    std::vector<int> lastMonth(count);
    for (std::size_t k = 0; k < count; ++k) {
        balance[k] = ledger.Debts[k].Balance;
    }
    std::map<int, TCents> paidInMonth;
    std::size_t next = 0;
    for (int month = 1; month <= plan.Run.Months; ++month) {
        // One entry per debt still owing at the month's start, none for the others.
        for (std::size_t k = 0; k < count; ++k) {
            if (balance[k] == 0) {
                continue;
            }
            ASSERT_LT(next, entries.size());
            const TScheduleEntry& e = entries[next++];
            ASSERT_EQ(e.Month, month);
            ASSERT_EQ(e.Debt, k);
            EXPECT_EQ(e.Interest, ExpectedInterest(balance[k], ledger.Debts[k].Rate));
            const TCents due = balance[k] + e.Interest;
            EXPECT_GE(e.Payment, std::min(ledger.Debts[k].Minimum, due));
            EXPECT_LE(e.Payment, due);
            EXPECT_EQ(e.Balance, due - e.Payment);
            balance[k] = e.Balance;
            paid[k] += e.Payment;
            interest[k] += e.Interest;
            paidInMonth[month] += e.Payment;
            lastMonth[k] = month;
        }
        EXPECT_LE(paidInMonth[month], analysis.Budget) << "month " << month;
    }
    EXPECT_EQ(next, entries.size());
    for (std::size_t k = 0; k < count; ++k) {
        EXPECT_EQ(balance[k], 0) << "debt " << k;
        EXPECT_EQ(paid[k] - interest[k], ledger.Debts[k].Balance) << "debt " << k;
        EXPECT_EQ(plan.Run.Debts[k].PayoffMonth, lastMonth[k]);
        EXPECT_EQ(plan.Run.Debts[k].Interest, interest[k]);
    }
}

TEST(PayoffProperties, EveryPlanRepaysEachDebtExactlyWithinTheBudget) {
    TRandom random(42);
    int plans = 0;
    int refused = 0;
    for (int table = 0; table < 400; ++table) {
        const TPayoffLedger ledger = PreparePayoffLedger(RandomPayoffDebts(random));
        const TPayoffAnalysis probe = AnalysePayoff(ledger, 0, TPayoffOrder::Input);
        const TCents extra = std::uniform_int_distribution<TCents>(-2000, 60000)(random);
        const TCents budget = std::max<TCents>(0, probe.FirstMonthMinimums + extra);
        const auto order = static_cast<TPayoffOrder>(table % 3);
        const TPayoffAnalysis analysis = AnalysePayoff(ledger, budget, order);
        SCOPED_TRACE("table " + std::to_string(table));
        if (analysis.Plan) {
            ++plans;
            CheckSchedule(ledger, analysis);
            ASSERT_TRUE(analysis.Avalanche && analysis.Snowball);
        } else {
            ++refused;
            EXPECT_EQ(analysis.Refusal == TPlanOutcome::BelowMinimums,
                      budget < analysis.FirstMonthMinimums);
        }
        if (HasFatalFailure()) {
            return;
        }
    }
    // Both kinds of outcome must have been exercised.
    EXPECT_GT(plans, 200);
    EXPECT_GT(refused, 20);
}

TEST(PayoffProperties, RatesWithMoreDigitsThan64BitsHoldAreChargedExactly) {
    TRandom random(64);
    int plans = 0;
    for (int table = 0; table < 200; ++table) {
        std::vector<TPayoffDebt> debts = RandomPayoffDebts(random);
        // A 10^-20 step on each rate: its denominator × 1200 no longer fits 64 bits.
        for (TPayoffDebt& debt : debts) {
            const auto tail = std::uniform_int_distribution<int>(1, 99999)(random);
            debt.Rate += mpq_class(tail, 1) / mpq_class("100000000000000000000");
        }
        const TPayoffLedger ledger = PreparePayoffLedger(debts);
        for (const TLedgerDebt& debt : ledger.Debts) {
            ASSERT_EQ(debt.MonthlyDenominator, 0);
        }
        const TPayoffAnalysis probe = AnalysePayoff(ledger, 0, TPayoffOrder::Input);
        const TCents extra = std::uniform_int_distribution<TCents>(0, 60000)(random);
        const TPayoffAnalysis analysis = AnalysePayoff(ledger, probe.FirstMonthMinimums + extra,
                                                       static_cast<TPayoffOrder>(table % 3));
        SCOPED_TRACE("table " + std::to_string(table));
        if (analysis.Plan) {
            ++plans;
            CheckSchedule(ledger, analysis);
        }
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_GT(plans, 100);
}

TEST(PayoffProperties, FallbackBudgetIsTheSmallestThatFinishesIn120Months) {
    TRandom random(7);
    for (int table = 0; table < 90; ++table) {
        const TPayoffLedger ledger = PreparePayoffLedger(RandomPayoffDebts(random));
        const auto order = static_cast<TPayoffOrder>(table % 3);
        const TPayoffAnalysis analysis = AnalysePayoff(ledger, 0, order);
        ASSERT_FALSE(analysis.Plan);
        const auto sequence = PayoffSequence(ledger, order);
        const TPlanRules fallback{false, FallbackTermMonths};
        EXPECT_EQ(RunPlan(ledger, analysis.FallbackBudget, sequence, fallback).Outcome,
                  TPlanOutcome::Finished);
        EXPECT_NE(RunPlan(ledger, analysis.FallbackBudget - 1, sequence, fallback).Outcome,
                  TPlanOutcome::Finished);
    }
}

} // namespace
} // namespace velmora
