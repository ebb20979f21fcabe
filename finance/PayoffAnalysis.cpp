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
            MonthlyInterestCents(debt.Balance, debt.RateNumerator, debt.MonthlyDenominator);
        analysis.FirstMonthInterest = CheckedAdd(analysis.FirstMonthInterest, interest);
        analysis.FirstMonthMinimums =
            CheckedAdd(analysis.FirstMonthMinimums,
                       std::min(debt.Minimum, CheckedAdd(debt.Balance, interest)));
    }

    TOrderedPlan chosen = PlanInOrder(ledger, budget, order);
    if (chosen.Run.Outcome != TPlanOutcome::Finished) {
        analysis.Refusal = chosen.Run.Outcome;
        analysis.FallbackBudget = FallbackBudget(ledger, chosen.Sequence, FallbackTermMonths);
        return analysis;
    }
    analysis.Avalanche = order == TPayoffOrder::Avalanche
                             ? chosen
                             : PlanInOrder(ledger, budget, TPayoffOrder::Avalanche);
    analysis.Snowball = order == TPayoffOrder::Snowball
                            ? chosen
                            : PlanInOrder(ledger, budget, TPayoffOrder::Snowball);
    analysis.Plan = std::move(chosen);
    return analysis;
}

} // namespace velmora
