// SPDX-License-Identifier: MIT
#include "FallbackBudget.h"

#include "GmpInt64.h"
#include "LevelPayment.h"
#include "PlanShortfall.h"

#include <algorithm>
#include <vector>

namespace velmora {

namespace {

// A debt as a trial month reads it.
struct TTrialDebt {
    TCents Balance = 0;
    std::int64_t RateNumerator = 0;
    std::int64_t MonthlyDenominator = 1;
    const mpq_class* Rate = nullptr; // the ledger's, for a rate beyond 64 bits
};

// A budget tried over the term: above 0, what it leaves owing; otherwise minus what it leaves
// unspent.
struct TTrial {
    TCents Budget = 0;
    TCents Shortfall = 0;
};

// The debts in the order the budget reaches them, and the runs of RunPlan without minimums
// reduced to the Shortfall the search reads. Only the first debt still owing is ever paid, so
// the cleared debts are always the front of the sequence and a month walks the rest in order,
// with no per-debt record kept.
class TTrialRunner {
public:
    TTrialRunner(const TPayoffLedger& ledger, std::span<const std::size_t> sequence, int months)
        : m_months(months) {
        m_debts.reserve(sequence.size());
        for (const std::size_t k : sequence) {
            const TLedgerDebt& debt = ledger.Debts[k];
            m_debts.push_back(
                {debt.Balance, debt.RateNumerator, debt.MonthlyDenominator, &debt.Rate});
            m_owed = CheckedAdd(m_owed, debt.Balance);
        }
    }

    TCents Owed() const { return m_owed; }

    TTrial Run(TCents budget) {
        m_balance.resize(m_debts.size());
        std::transform(m_debts.begin(), m_debts.end(), m_balance.begin(),
                       [](const TTrialDebt& debt) { return debt.Balance; });
        TCents owed = m_owed;
        std::size_t first = 0; // the first debt still owing
        for (int month = 1; month <= m_months; ++month) {
            for (std::size_t k = first; k < m_debts.size(); ++k) {
                const TTrialDebt& debt = m_debts[k];
                const TCents interest = MonthlyInterestOn(m_balance[k], debt.RateNumerator,
                                                          debt.MonthlyDenominator, *debt.Rate);
                m_balance[k] = CheckedAdd(m_balance[k], interest);
                owed = CheckedAdd(owed, interest);
            }
            TCents left = budget;
            while (left > 0 && first < m_debts.size()) {
                const TCents payment = std::min(left, m_balance[first]);
                m_balance[first] -= payment;
                left -= payment;
                if (m_balance[first] == 0) {
                    ++first;
                }
            }
            owed -= budget - left;
            if (first == m_debts.size()) {
                return {budget, Unspent(left, budget, m_months - month)};
            }
            const TCents beyondReach = OwedBeyondReach(owed, budget, m_months - month);
            if (beyondReach > 0) {
                return {budget, beyondReach};
            }
        }
        return {budget, owed};
    }

private:
    int m_months = 0;
    std::vector<TTrialDebt> m_debts;
    std::vector<TCents> m_balance; // of the run under way, kept to spare an allocation a run
    TCents m_owed = 0;
};

// Where the straight line through a failing and a finishing trial crosses zero, kept strictly
// between them.
TCents Interpolated(const TTrial& failing, const TTrial& finishing) {
    const mpz_class width = MpzOf(finishing.Budget) - MpzOf(failing.Budget);
    const mpz_class drop = MpzOf(failing.Shortfall) - MpzOf(finishing.Shortfall);
    const mpz_class step = width * MpzOf(failing.Shortfall) / drop;
    const mpz_class guess = step + MpzOf(failing.Budget);
    if (guess <= MpzOf(failing.Budget)) {
        return failing.Budget + 1;
    }
    if (guess >= MpzOf(finishing.Budget)) {
        return finishing.Budget - 1;
    }
    return Int64Of(guess);
}

} // namespace

// More budget never finishes later, so the edge lies between a budget that cannot finish
// (`months` payments short of the total owed) and one that can (the level payment at the
// highest rate, plus a cent per debt a month for the rounding of each debt's interest and one
// for the payment's own). Each run costs a pass over every open debt for every month, so the
// bracket shrinks by the false-position method (halving a side kept twice in a row), with a
// plain halving every fourth step so that it never takes more than a bounded number of runs.
TCents FallbackBudget(const TPayoffLedger& ledger, std::span<const std::size_t> sequence,
                      int months) {
    TTrialRunner runner(ledger, sequence, months);
    mpq_class highestRate;
    for (const TLedgerDebt& debt : ledger.Debts) {
        highestRate = std::max(highestRate, debt.Rate);
    }
    mpq_class owedAmount(MpzOf(runner.Owed()), mpz_class(100));
    owedAmount.canonicalize();
    TTrial failing = runner.Run((runner.Owed() + months - 1) / months - 1);
    // The rounded level payment may lie a half cent below the exact one: one cent more.
    TTrial finishing = runner.Run(CheckedAdd(
        ExactCents(mpq_class(LevelMonthlyPaymentCents(owedAmount, highestRate, months)) / 100,
                   "the budget that finishes"),
        static_cast<TCents>(ledger.Debts.size()) + 1));
    while (finishing.Shortfall > 0) {
        failing = finishing;
        finishing = runner.Run(CheckedAdd(finishing.Budget, finishing.Budget));
    }

    enum class TSide { None, Failing, Finishing } kept = TSide::None;
    for (int step = 1; finishing.Budget - failing.Budget > 1; ++step) {
        const TCents budget = step % 4 == 0
                                  ? failing.Budget + (finishing.Budget - failing.Budget) / 2
                                  : Interpolated(failing, finishing);
        const TTrial trial = runner.Run(budget);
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

} // namespace velmora
