// SPDX-License-Identifier: MIT
#include "PayoffAnalysis.h"

#include "FallbackBudget.h"
#include "FinanceError.h"

#include <algorithm>

namespace velmora {

namespace {

TOrderedPlan PlanInOrder(const TPayoffLedger& ledger, TCents budget, TPayoffOrder order) {
    TOrderedPlan plan;
    plan.Order = order;
    plan.Sequence = PayoffSequence(ledger, order);
    plan.Run = RunPlan(ledger, budget, plan.Sequence, {true, PlanHorizonMonths});
    return plan;
}

TSuggestedBudget SuggestedBudget(const TPayoffLedger& ledger, std::span<const std::size_t> sequence,
                                 TCents fallbackBudget, TCents minimumsDue) {
    TSuggestedBudget suggestion;
    suggestion.RaisedToMinimums = minimumsDue > fallbackBudget;
    suggestion.Budget = std::max(fallbackBudget, minimumsDue);
    // A budget of at least the minimums due is never short of a later month's minimums: a debt
    // owing less than its minimum in month 1 is cleared in month 1.
    TPlanRun run = RunPlan(ledger, suggestion.Budget, sequence, {true, PlanHorizonMonths});
    while (run.Outcome != TPlanOutcome::Finished) {
        suggestion.Budget = CheckedAdd(suggestion.Budget, std::max<TCents>(suggestion.Budget, 1));
        run = RunPlan(ledger, suggestion.Budget, sequence, {true, PlanHorizonMonths});
    }
    suggestion.Months = run.Months;
    return suggestion;
}

TMinimumsOnly PayMinimumsOnly(const TPayoffLedger& ledger) {
    TMinimumsOnly plan;
    for (const TLedgerDebt& debt : ledger.Debts) {
        plan.Budget = CheckedAdd(plan.Budget, debt.Minimum);
    }
    // No sequence: what the minimums leave of the budget goes to no debt.
    plan.Run = RunPlan(ledger, plan.Budget, {}, {true, PlanHorizonMonths});
    return plan;
}

} // namespace

TPayoffAnalysis AnalysePayoff(const TPayoffLedger& ledger, TCents budget, TPayoffOrder order) {
    if (budget < 0) {
        throw EFinanceError("a budget below 0");
    }
    TPayoffAnalysis analysis;
    analysis.Budget = budget;
    analysis.Order = order;
    for (const TLedgerDebt& debt : ledger.Debts) {
        const TCents interest =
            MonthlyInterestOn(debt.Balance, debt.RateNumerator, debt.MonthlyDenominator, debt.Rate);
        analysis.FirstMonthInterest = CheckedAdd(analysis.FirstMonthInterest, interest);
        analysis.FirstMonthMinimums =
            CheckedAdd(analysis.FirstMonthMinimums,
                       std::min(debt.Minimum, CheckedAdd(debt.Balance, interest)));
    }

    TOrderedPlan chosen = PlanInOrder(ledger, budget, order);
    if (chosen.Run.Outcome != TPlanOutcome::Finished) {
        analysis.Refusal = chosen.Run.Outcome;
        analysis.FallbackBudget = FallbackBudget(ledger, chosen.Sequence, FallbackTermMonths);
        analysis.Suggestion = SuggestedBudget(ledger, chosen.Sequence, analysis.FallbackBudget,
                                              analysis.FirstMonthMinimums);
        return analysis;
    }
    analysis.Avalanche = order == TPayoffOrder::Avalanche
                             ? chosen
                             : PlanInOrder(ledger, budget, TPayoffOrder::Avalanche);
    analysis.Snowball = order == TPayoffOrder::Snowball
                            ? chosen
                            : PlanInOrder(ledger, budget, TPayoffOrder::Snowball);
    analysis.Plan = std::move(chosen);
    analysis.MinimumsOnly = PayMinimumsOnly(ledger);
    return analysis;
}

std::optional<TPlanSavings> SavingsAgainstMinimums(const TPayoffAnalysis& analysis) {
    if (!analysis.Plan || !analysis.MinimumsOnly ||
        analysis.MinimumsOnly->Run.Outcome != TPlanOutcome::Finished) {
        return std::nullopt;
    }
    const TPlanRun& plan = analysis.Plan->Run;
    const TPlanRun& minimums = analysis.MinimumsOnly->Run;
    return TPlanSavings{minimums.Months - plan.Months, minimums.TotalInterest - plan.TotalInterest};
}

} // namespace velmora
