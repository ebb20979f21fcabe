// SPDX-License-Identifier: MIT
#pragma once

#include "CalendarDate.h"
#include "ConsolidationRules.h"
#include "ConsolidationSums.h"
#include "ExactDebtRow.h"
#include "RepaymentTerm.h"
#include "StandardPayment.h"

#include <cstddef>
#include <gmpxx.h>
#include <optional>
#include <span>

namespace velmora {

/// The figures of consolidating a set of debts into one loan on a date. Rates are percent per
/// year and exact; money in `...Cents` is rounded to cents, halves away from zero.
struct TConsolidation {
    TCalendarDate Date;
    std::size_t DebtCount = 0;
    mpq_class Total;   // Σ balance, exact
    mpq_class Average; // Σ balance·rate / Σ balance, exact
    mpq_class LowestRate;
    mpq_class HighestRate;
    const TConsolidationRule* Rule = nullptr; // the rule in force on Date
    mpq_class Rate;                           // the consolidation rate under Rule
    mpz_class InterestBeforeCents; // a year at the debts' own rates: Σ balance·rate / 100
    mpz_class InterestAfterCents;  // a year at the consolidation rate: total·rate / 100
    mpz_class InterestChangeCents; // after − before, of the rounded figures
    mpq_class OtherEligible;       // the borrower's other eligible loans, left out of the loan
    TRepaymentTerm Term;
    mpz_class MonthlyPaymentCents; // level payment over the term
    mpz_class TermInterestCents;   // months × monthly payment − total
    // The payment as the standard plan sets it: the term rule's floor applied to a standard
    // term (not to a term asked for), with the real number of payments at the floor.
    TStandardPayment Payment;
};

/// Throws EFinanceError for rows no loan can consolidate: none, a balance of 0 or less, a rate
/// below 0. The message names the figure by its place in `places` (one per row) where given,
/// else as "row N".
void RefuseUnusableDebts(std::span<const TExactDebtRow> rows,
                         std::span<const TDebtPlaces> places = {});

/// Consolidates the debts summed in `sums` under the rule in force on `date`, as the overload
/// for rows does; refuses no debts and what that overload refuses besides the rows.
TConsolidation Consolidate(const TConsolidationSums& sums, const TCalendarDate& date,
                           std::optional<int> requestedYears, const mpq_class& otherEligible);

/// Consolidates the rows under the rule in force on `date`, over the requested term or the
/// one RepaymentTermFor gives for the total and `otherEligible`. Refuses (EFinanceError,
/// naming the row) no rows, a balance of 0 or less, a rate below 0, a date before the first
/// rule, a term out of range and other eligible loans below 0.
TConsolidation Consolidate(std::span<const TExactDebtRow> rows, const TCalendarDate& date,
                           std::optional<int> requestedYears, const mpq_class& otherEligible);

/// Consolidate with no other eligible loans.
TConsolidation Consolidate(std::span<const TExactDebtRow> rows, const TCalendarDate& date,
                           std::optional<int> requestedYears);

} // namespace velmora
