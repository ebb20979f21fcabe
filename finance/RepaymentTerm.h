// SPDX-License-Identifier: MIT
#pragma once

#include "CalendarDate.h"
#include "RepaymentTermRules.h"

#include <gmpxx.h>
#include <optional>

namespace velmora {

/// The last date the terms by total education loan indebtedness apply to; from the day after,
/// the tiered standard plan's terms do.
inline constexpr TCalendarDate StandardTermsUntil{2026, 6, 30};

/// Longest term `--years` may ask for.
inline constexpr int LongestTermYears = 50;

enum class TTermBasis {
    StandardTerm, // from the standard plan of the term rule in force on the date
    Requested,    // the years asked for
};

struct TRepaymentTerm {
    int Years = 10;
    TTermBasis Basis = TTermBasis::StandardTerm;
    const TTermRule* Rule = nullptr; // the term rule in force on the date; null before the first
    mpq_class Counted;               // the amount the standard term follows (AmountCountedForTerm)
};

/// The standard term by total education loan indebtedness (the rule until StandardTermsUntil):
/// under 7,500: 10 years; under 10,000: 12; under 20,000: 15; under 40,000: 20; under 60,000:
/// 25; else 30.
int StandardTermYears(const mpq_class& totalOwed);

/// The term a consolidation of `totalOwed` on `date` is figured over: the years asked for if
/// any (1 to LongestTermYears, else EFinanceError), otherwise the standard term of the rule in
/// force on `date` for the amount it counts, `otherEligible` (0 or more, else EFinanceError)
/// being the borrower's other eligible loans left out of the consolidation. Throws
/// EFinanceError without a request for a date before the first rule.
TRepaymentTerm RepaymentTermFor(const mpq_class& totalOwed, const TCalendarDate& date,
                                std::optional<int> requestedYears, const mpq_class& otherEligible);

/// RepaymentTermFor with no other eligible loans.
TRepaymentTerm RepaymentTermFor(const mpq_class& totalOwed, const TCalendarDate& date,
                                std::optional<int> requestedYears);

} // namespace velmora
