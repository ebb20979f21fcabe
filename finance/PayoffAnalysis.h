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

/// What a monthly budget does to a set of debts: the plan in the chosen order with the two
/// orders side by side, or, when the budget cannot carry a plan, why, and what would.
struct TPayoffAnalysis {
    TCents Budget = 0;
    TPayoffOrder Order = TPayoffOrder::Avalanche;
    TCents FirstMonthInterest = 0; // the interest-only payment
    TCents FirstMonthMinimums = 0; // Σ min(minimum, balance + first month's interest)
    std::optional<TOrderedPlan> Plan;
    std::optional<TOrderedPlan> Avalanche;         // set with Plan
    std::optional<TOrderedPlan> Snowball;          // set with Plan
    TPlanOutcome Refusal = TPlanOutcome::Finished; // why there is no plan
    TCents FallbackBudget = 0; // clears every debt in FallbackTermMonths, minimums aside
};

/// Plans paying off the ledger with `budget` a month (0 or more, else EFinanceError). A budget
/// below the first month's minimums, or one that does not finish within PlanHorizonMonths,
/// gets no plan but the interest-only payment and the smallest budget that clears every debt
/// within FallbackTermMonths in the same order when the whole budget goes by that order.
TPayoffAnalysis AnalysePayoff(const TPayoffLedger& ledger, TCents budget, TPayoffOrder order);

} // namespace velmora
