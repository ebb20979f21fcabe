// SPDX-License-Identifier: MIT
#include "PayoffSimulation.h"

#include "FinanceError.h"
#include "PlanShortfall.h"

#include <algorithm>
#include <numeric>

namespace velmora {

std::vector<std::size_t> PayoffSequence(const TPayoffLedger& ledger, TPayoffOrder order) {
    std::vector<std::size_t> sequence(ledger.Debts.size());
    std::iota(sequence.begin(), sequence.end(), std::size_t{0});
    const auto& debts = ledger.Debts;
    if (order == TPayoffOrder::Avalanche) {
        std::stable_sort(sequence.begin(), sequence.end(), [&debts](std::size_t a, std::size_t b) {
            const int byRate = cmp(debts[a].Rate, debts[b].Rate);
            return byRate != 0 ? byRate > 0 : debts[a].Balance < debts[b].Balance;
        });
    } else if (order == TPayoffOrder::Snowball) {
        std::stable_sort(sequence.begin(), sequence.end(), [&debts](std::size_t a, std::size_t b) {
            if (debts[a].Balance != debts[b].Balance) {
                return debts[a].Balance < debts[b].Balance;
            }
            return cmp(debts[a].Rate, debts[b].Rate) > 0;
        });
    }
    return sequence;
}

TPlanRun RunPlan(const TPayoffLedger& ledger, TCents budget, std::span<const std::size_t> sequence,
                 const TPlanRules& rules, const TScheduleSink* sink) {
    const std::size_t count = ledger.Debts.size();
    TPlanRun run;
    run.Debts.resize(count);

    // The figures every month reads, side by side in memory: a month over 10^5 debts then
    // walks them in order instead of hopping between the ledger's larger records.
    std::vector<TCents> balance(count);
    std::vector<TCents> minimum(count);
    std::vector<std::int64_t> rateNumerator(count);
    std::vector<std::int64_t> monthlyDenominator(count);
    TCents owed = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const TLedgerDebt& debt = ledger.Debts[k];
        balance[k] = debt.Balance;
        minimum[k] = rules.MinimumsApply ? debt.Minimum : 0;
        rateNumerator[k] = debt.RateNumerator;
        monthlyDenominator[k] = debt.MonthlyDenominator;
        owed = CheckedAdd(owed, balance[k]);
    }
    std::vector<std::size_t> open(count);
    std::iota(open.begin(), open.end(), std::size_t{0});
    std::vector<TCents> charged(count);
    std::vector<TCents> paid(count);
    std::size_t target = 0; // position in `sequence` of the first debt that may still owe
    // Above 0 once the plan surely cannot finish within the horizon: what will surely be owed
    // at it. The months go on only to tell a plan that never finishes from one too long.
    TCents beyondReach = 0;

    try {
        for (int month = 1; month <= rules.HorizonMonths; ++month) {
            run.Months = month;
            TCents left = budget;
            for (const std::size_t k : open) {
                charged[k] = MonthlyInterestOn(balance[k], rateNumerator[k], monthlyDenominator[k],
                                               ledger.Debts[k].Rate);
                balance[k] = CheckedAdd(balance[k], charged[k]);
                owed = CheckedAdd(owed, charged[k]);
                run.TotalInterest = CheckedAdd(run.TotalInterest, charged[k]);
                paid[k] = std::min(minimum[k], balance[k]);
                if (paid[k] > left) {
                    run.Outcome = TPlanOutcome::BelowMinimums;
                    run.Shortfall = owed;
                    return run;
                }
                left -= paid[k];
                balance[k] -= paid[k];
            }
            while (left > 0 && target < sequence.size()) {
                const std::size_t k = sequence[target];
                const TCents payment = std::min(left, balance[k]);
                paid[k] += payment;
                balance[k] -= payment;
                left -= payment;
                if (balance[k] == 0) {
                    ++target;
                }
            }
            owed -= budget - left;

            bool anyWentDown = false;
            std::size_t stillOpen = 0;
            for (const std::size_t k : open) {
                TDebtOutcome& outcome = run.Debts[k];
                // A debt is paid its balance and its interest, which together can outgrow
                // the integers while each of them fits.
                outcome.Interest = CheckedAdd(outcome.Interest, charged[k]);
                outcome.Paid = CheckedAdd(outcome.Paid, paid[k]);
                anyWentDown = anyWentDown || paid[k] > charged[k];
                if (sink != nullptr) {
                    (*sink)({month, k, charged[k], paid[k], balance[k]});
                }
                if (balance[k] == 0) {
                    outcome.PayoffMonth = month;
                } else {
                    open[stillOpen++] = k;
                }
            }
            open.resize(stillOpen);

            if (open.empty()) {
                run.Outcome = TPlanOutcome::Finished;
                run.Shortfall = Unspent(left, budget, rules.HorizonMonths - month);
                return run;
            }
            // Every debt charged at least as much as it was paid: next month each owes as much
            // or more and is paid no more, so no debt will ever go down again.
            if (!anyWentDown) {
                run.Outcome = TPlanOutcome::NeverFinishes;
                run.Shortfall = owed;
                return run;
            }
            if (beyondReach == 0) {
                beyondReach = OwedBeyondReach(owed, budget, rules.HorizonMonths - month);
            }
        }
    } catch (const EFinanceError&) {
        // Amounts that outgrow the integers after the plan was known to fail, before a month
        // without any debt going down: it is named by what was known.
        if (beyondReach == 0) {
            throw;
        }
        run.Outcome = TPlanOutcome::TooLong;
        run.Shortfall = beyondReach;
        return run;
    }
    run.Outcome = TPlanOutcome::TooLong;
    run.Shortfall = owed;
    return run;
}

} // namespace velmora
