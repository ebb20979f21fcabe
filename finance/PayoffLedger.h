// SPDX-License-Identifier: MIT
#pragma once

#include "Cents.h"
#include "ExactDebtRow.h"

#include <cstdint>
#include <gmpxx.h>
#include <span>
#include <string>
#include <vector>

namespace velmora {

/// One debt of a payoff plan with its figures exactly as typed.
struct TPayoffDebt {
    std::string Description; // free text, UTF-8
    mpq_class Balance;       // currency units, whole cents, above 0
    mpq_class Rate;          // percent per year, 0 or more
    mpq_class Minimum;       // currency units a month, whole cents, 0 or more
};

/// A debt as the plan computes with it: cents, and the monthly rate as an exact fraction.
struct TLedgerDebt {
    std::string Description;
    mpq_class Rate;     // percent per year, for ordering and reports
    TCents Balance = 0; // opening balance
    TCents Minimum = 0; // a month
    // rate = RateNumerator / RateDenominator percent, for the plan's 64-bit fast path; both 0
    // when the rate's terms in lowest form (the denominator × 1200) outgrow 64 bits.
    std::int64_t RateNumerator = 0;
    std::int64_t MonthlyDenominator = 1; // RateDenominator × 1200
};

/// The month's interest on `balance` for a debt with these rate fields: balance × rate / 1200
/// to cents, halves away from zero, on 64-bit integers where the rate's terms fit.
inline TCents MonthlyInterestOn(TCents balance, std::int64_t rateNumerator,
                                std::int64_t monthlyDenominator, const mpq_class& ratePercent) {
    if (monthlyDenominator == 0) {
        return ExactRateInterestCents(balance, ratePercent);
    }
    return MonthlyInterestCents(balance, rateNumerator, monthlyDenominator);
}

/// The debts of a plan in the order given.
struct TPayoffLedger {
    std::vector<TLedgerDebt> Debts;
};

/// Checks and converts the debts; throws EFinanceError naming the row for no debts, a balance
/// of 0 or less or in fractions of a cent, and a negative rate or minimum. A rate may have as
/// many decimals as its text holds.
TPayoffLedger PreparePayoffLedger(std::span<const TPayoffDebt> debts);

/// The same, the messages naming each figure by its place in `places` (one per debt) instead
/// of "row N".
TPayoffLedger PreparePayoffLedger(std::span<const TPayoffDebt> debts,
                                  std::span<const TDebtPlaces> places);

} // namespace velmora
