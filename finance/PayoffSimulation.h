// SPDX-License-Identifier: MIT
#pragma once

#include "Cents.h"
#include "PayoffLedger.h"

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

namespace velmora {

/// Which open debt receives the money left after the minimums.
enum class TPayoffOrder {
    Avalanche, // highest rate first, ties to the smaller balance
    Snowball,  // smallest balance first, ties to the higher rate
    Input,     // as the debts were given
};

/// The debts' indices in the order the money left after the minimums goes to them, decided
/// once from the opening balances; remaining ties keep the given order.
std::vector<std::size_t> PayoffSequence(const TPayoffLedger& ledger, TPayoffOrder order);

/// One debt in one month of a plan: what it was charged and paid, and what it owes after.
struct TScheduleEntry {
    int Month = 0;        // 1 for the first month
    std::size_t Debt = 0; // index into the ledger
    TCents Interest = 0;
    TCents Payment = 0;
    TCents Balance = 0; // after the month's interest and payment
};

using TScheduleSink = std::function<void(const TScheduleEntry&)>;

/// How a plan ends. A plan that cannot finish is named as if every month of the horizon were
/// computed, whatever month its failure became certain in: NeverFinishes when a month within
/// the horizon leaves every open debt charged at least what it was paid (from then on none
/// ever goes down, so the plan never ends); TooLong when some debt still went down in every
/// month yet debts remain owed after the horizon's last month.
enum class TPlanOutcome {
    Finished,      // every debt cleared within the horizon
    BelowMinimums, // a month's minimums came to more than the budget
    NeverFinishes, // a month in which no debt went down: none ever will again
    TooLong,       // still owing at the end of the horizon, some debt going down every month
};

struct TDebtOutcome {
    int PayoffMonth = 0; // the month it was cleared; 0 while still owed
    TCents Interest = 0; // charged over the plan
    TCents Paid = 0;     // paid over the plan, interest included
};

struct TPlanRun {
    TPlanOutcome Outcome = TPlanOutcome::Finished;
    int Months = 0; // the last month computed: the debt-free month when Finished
    TCents TotalInterest = 0;
    // Unfinished: what is still owed when the plan stopped; TooLong: what is owed at the
    // horizon, or, where amounts outgrew the integers on the way, what was then surely owed at
    // it (above 0). Finished: minus the budget left unspent up to the horizon (0 or
    // below). A search can tell from it how far a budget lies from the edge.
    TCents Shortfall = 0;
    std::vector<TDebtOutcome> Debts; // by ledger index
};

struct TPlanRules {
    bool MinimumsApply = true; // false: the whole budget goes by the sequence
    int HorizonMonths = 1200;
};

/// Runs the monthly model: each month every open debt is charged interest once (balance ×
/// rate / 1200, to cents, halves away from zero); then each gets its own minimum or what is
/// left of its balance; the rest of the budget goes to the debts in `sequence`, the first
/// still owing first, and what a cleared debt leaves over rolls on to the next in the same
/// month. `sink`, if given, receives every open debt's entry of every month, month by month
/// and in ledger order. Throws EFinanceError when an amount outgrows TCents.
TPlanRun RunPlan(const TPayoffLedger& ledger, TCents budget, std::span<const std::size_t> sequence,
                 const TPlanRules& rules, const TScheduleSink* sink = nullptr);

} // namespace velmora
