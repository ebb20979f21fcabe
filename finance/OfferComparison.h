// SPDX-License-Identifier: MIT
#pragma once

#include "ConsolidationSums.h"
#include "ExactDebtRow.h"

#include <cstddef>
#include <gmpxx.h>
#include <optional>
#include <span>

namespace velmora {

/// A lender's offer of one private loan for the debts (a rate and a term) against keeping
/// them. Like for like: keeping the debts means repaying each over the offer's term at its own
/// rate in level monthly payments, so the two differ only in their rates. The offer saves
/// interest when its interest over the term is below the debts' over the same term. Money in
/// `...Cents` is rounded to cents, halves away from zero.
struct TOfferComparison {
    std::size_t DebtCount = 0;
    mpq_class Total;   // Σ balance, exact
    mpq_class Average; // Σ balance·rate / Σ balance, exact
    mpq_class OfferRate;
    int OfferYears = 0;
    mpz_class InterestBeforeCents; // a year at the debts' own rates: Σ balance·rate / 100
    mpz_class InterestAfterCents;  // a year at the offer's rate: total·rate / 100
    mpz_class InterestChangeCents; // after − before, of the rounded figures
    mpz_class OfferPaymentCents;   // level payment of the total over the term
    mpz_class OfferInterestCents;  // months × offer payment − total
    mpz_class KeepPaymentCents;    // Σ each debt's level payment over the term
    mpz_class KeepInterestCents;   // months × keep payment − total
    mpz_class SavingCents; // keep interest − offer interest; below 0: the offer costs more
    // The highest rate, in whole thousandths of a percent, at which an offer over the same
    // term still saves interest; every rate up to it saves, none from a thousandth above it.
    // Empty when not even 0 % saves.
    std::optional<mpq_class> BreakEvenRate;
};

/// Compares an offer of `offerRate` percent a year (0 or more) over `offerYears` (1 to
/// LongestTermYears) with keeping the rows. Refuses (EFinanceError) what Consolidate refuses
/// in the rows, and a rate or a term out of range.
TOfferComparison CompareOffer(std::span<const TExactDebtRow> rows, const mpq_class& offerRate,
                              int offerYears);

/// The same for the debts summed in `sums`, over the offer term they were summed for (its
/// OfferYears; std::logic_error without one). Refuses no debts, then the rate and the term.
TOfferComparison CompareOffer(const TConsolidationSums& sums, const mpq_class& offerRate);

} // namespace velmora
