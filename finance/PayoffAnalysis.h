// SPDX-License-Identifier: MIT
#pragma once

#include "Cents.h"
#include "PayoffLedger.h"
#include "PayoffSimulation.h"

#include <optional>

namespace velmora {

/// A plan longer than this many months is not offered.
inline constexpr int PlanHorizonMonths = 1200;

/// The term the fallback budget is figured for when no plan can be offered.
inline constexpr int FallbackTermMonths = 120;

/// A plan for one order: its sequence and its run.
struct TOrderedPlan {
    TPayoffOrder Order = TPayoffOrder::Avalanche;
    std::vector<std::size_t> Sequence;
    TPlanRun Run;
};

/// A budget to suggest when the one given carries no plan: one the borrower may pay (at least
/// the minimums due) with which the plan in the same order, minimums applied, clears every
/// debt, and the month it does.
struct TSuggestedBudget {
    TCents Budget = 0;
    int Months = 0;                // the debt-free month of the plan on Budget
    bool RaisedToMinimums = false; // the minimums due came to more than the 120-month budget
};

/// What paying only each debt's minimum does: each debt is paid its minimum, or what is left of
/// it, and nothing more; what a cleared debt no longer takes is not paid on to another.
struct TMinimumsOnly {
    TCents Budget = 0; // Σ minimum: the most this ever pays in a month
    TPlanRun Run;
};

/// What the budget's plan saves against paying only the minimums, when both finish.
struct TPlanSavings {
    int Months = 0;      // months sooner debt-free
    TCents Interest = 0; // interest not charged
};

/// What a monthly budget does to a set of debts: the plan in the chosen order with the two
/// orders and paying only the minimums side by side, or, when the budget cannot carry a plan,
/// why, and what would.
struct TPayoffAnalysis {
    TCents Budget = 0;
    TPayoffOrder Order = TPayoffOrder::Avalanche;
    TCents FirstMonthInterest = 0; // the interest-only payment
    TCents FirstMonthMinimums = 0; // Σ min(minimum, balance + first month's interest)
    std::optional<TOrderedPlan> Plan;
    std::optional<TOrderedPlan> Avalanche;         // set with Plan
    std::optional<TOrderedPlan> Snowball;          // set with Plan
    TPlanOutcome Refusal = TPlanOutcome::Finished; // why there is no plan
    TCents FallbackBudget = 0;   // clears every debt in FallbackTermMonths, minimums aside
    TSuggestedBudget Suggestion; // set without Plan
    std::optional<TMinimumsOnly> MinimumsOnly; // set with Plan
};

/// Plans paying off the ledger with `budget` a month (0 or more, else EFinanceError). A budget
/// below the first month's minimums, or one that does not finish within PlanHorizonMonths,
/// gets no plan but the interest-only payment, the smallest budget that clears every debt
/// within FallbackTermMonths in the same order when the whole budget goes by that order, and
/// the suggestion: that budget, or the minimums due when they come to more, with the month
/// the plan on it (minimums applied) is debt-free. Should that plan not finish within
/// PlanHorizonMonths, the suggestion doubles until it does.
TPayoffAnalysis AnalysePayoff(const TPayoffLedger& ledger, TCents budget, TPayoffOrder order);

/// The plan's months and interest against paying only the minimums; empty without a plan or
/// when paying only the minimums does not finish within PlanHorizonMonths.
std::optional<TPlanSavings> SavingsAgainstMinimums(const TPayoffAnalysis& analysis);

} // namespace velmora
