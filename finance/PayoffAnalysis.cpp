// SPDX-License-Identifier: MIT
#include "PayoffAnalysis.h"

#include "FinanceError.h"
#include "LevelPayment.h"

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

bool FinishesInFallbackTerm(const TPayoffLedger& ledger, TCents budget,
                            std::span<const std::size_t> sequence) {
    return RunPlan(ledger, budget, sequence, {false, FallbackTermMonths}).Outcome ==
           TPlanOutcome::Finished;
}

// The smallest budget that finishes within the fallback term. More budget never finishes
// later, so a bisection between a budget that cannot (120 payments short of the total owed)
// and one that can (the level payment at the highest rate, plus a cent per debt a month for
// the rounding of each debt's interest and one for the payment's own) finds it.
TCents FallbackBudget(const TPayoffLedger& ledger, std::span<const std::size_t> sequence) {
    TCents owed = 0;
    mpq_class highestRate;
    for (const TLedgerDebt& debt : ledger.Debts) {
        owed = CheckedAdd(owed, debt.Balance);
        highestRate = std::max(highestRate, debt.Rate);
    }
    TCents failing = (owed + FallbackTermMonths - 1) / FallbackTermMonths - 1;
    mpq_class owedAmount(mpz_class(owed), mpz_class(100));
    owedAmount.canonicalize();
    // The rounded level payment may lie a half cent below the exact one: one cent more.
    TCents finishing = CheckedAdd(
        ExactCents(
            mpq_class(LevelMonthlyPaymentCents(owedAmount, highestRate, FallbackTermMonths)) / 100,
            "the budget that finishes"),
        static_cast<TCents>(ledger.Debts.size()) + 1);
    while (!FinishesInFallbackTerm(ledger, finishing, sequence)) {
        failing = finishing;
        finishing = CheckedAdd(finishing, finishing);
    }
    while (finishing - failing > 1) {
        const TCents middle = failing + (finishing - failing) / 2;
        if (FinishesInFallbackTerm(ledger, middle, sequence)) {
            finishing = middle;
        } else {
            failing = middle;
        }
    }
    return finishing;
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
        analysis.FallbackBudget = FallbackBudget(ledger, chosen.Sequence);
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
