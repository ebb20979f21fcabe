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

// A budget tried over the fallback term: above 0, what it leaves owing; otherwise minus
// what it leaves unspent.
struct TTrial {
    TCents Budget = 0;
    TCents Shortfall = 0;
};

TTrial Trial(const TPayoffLedger& ledger, TCents budget, std::span<const std::size_t> sequence) {
    return {budget, RunPlan(ledger, budget, sequence, {false, FallbackTermMonths}).Shortfall};
}

// Where the straight line through a failing and a finishing trial crosses zero, kept strictly
// between them.
TCents Interpolated(const TTrial& failing, const TTrial& finishing) {
    const mpz_class width = mpz_class(finishing.Budget) - failing.Budget;
    const mpz_class drop = mpz_class(failing.Shortfall) - finishing.Shortfall;
    const mpz_class step = width * failing.Shortfall / drop;
    const mpz_class guess = step + failing.Budget;
    if (guess <= failing.Budget) {
        return failing.Budget + 1;
    }
    if (guess >= finishing.Budget) {
        return finishing.Budget - 1;
    }
    return static_cast<TCents>(guess.get_si());
}

// The smallest budget that finishes within the fallback term. More budget never finishes
// later, so the edge lies between a budget that cannot finish (120 payments short of the total
// owed) and one that can (the level payment at the highest rate, plus a cent per debt a month
// for the rounding of each debt's interest and one for the payment's own). Each run costs a
// pass over every debt for every month, so the bracket shrinks by the false-position method
// (halving a side kept twice in a row), with a plain halving every fourth step so that it
// never takes more than a bounded number of runs.
TCents FallbackBudget(const TPayoffLedger& ledger, std::span<const std::size_t> sequence) {
    TCents owed = 0;
    mpq_class highestRate;
    for (const TLedgerDebt& debt : ledger.Debts) {
        owed = CheckedAdd(owed, debt.Balance);
        highestRate = std::max(highestRate, debt.Rate);
    }
    mpq_class owedAmount(mpz_class(owed), mpz_class(100));
    owedAmount.canonicalize();
    TTrial failing =
        Trial(ledger, (owed + FallbackTermMonths - 1) / FallbackTermMonths - 1, sequence);
    // The rounded level payment may lie a half cent below the exact one: one cent more.
    TTrial finishing =
        Trial(ledger,
              CheckedAdd(ExactCents(mpq_class(LevelMonthlyPaymentCents(owedAmount, highestRate,
                                                                       FallbackTermMonths)) /
                                        100,
                                    "the budget that finishes"),
                         static_cast<TCents>(ledger.Debts.size()) + 1),
              sequence);
    while (finishing.Shortfall > 0) {
        failing = finishing;
        finishing = Trial(ledger, CheckedAdd(finishing.Budget, finishing.Budget), sequence);
    }

    enum class TSide { None, Failing, Finishing } kept = TSide::None;
    for (int step = 1; finishing.Budget - failing.Budget > 1; ++step) {
        const TCents budget = step % 4 == 0
                                  ? failing.Budget + (finishing.Budget - failing.Budget) / 2
                                  : Interpolated(failing, finishing);
        const TTrial trial = Trial(ledger, budget, sequence);
        if (trial.Shortfall > 0) {
            failing = trial;
            if (kept == TSide::Finishing) {
                finishing.Shortfall /= 2;
            }
            kept = TSide::Finishing;
        } else {
            finishing = trial;
            if (kept == TSide::Failing) {
                failing.Shortfall = failing.Shortfall / 2 + 1;
            }
            kept = TSide::Failing;
        }
    }
    return finishing.Budget;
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
