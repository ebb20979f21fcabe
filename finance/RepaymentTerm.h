// SPDX-License-Identifier: MIT
#pragma once

#include "CalendarDate.h"

#include <gmpxx.h>
#include <optional>

namespace velmora {

/// The last date the standard terms by total owed apply to; the term rules changed after it.
inline constexpr TCalendarDate StandardTermsUntil{2026, 6, 30};

/// Longest term `--years` may ask for.
inline constexpr int LongestTermYears = 50;

enum class TTermBasis {
    StandardTerm, // from the table of terms by total owed
    Requested,    // the years asked for
    RulesChanged, // after StandardTermsUntil without a request: 10 years
};

struct TRepaymentTerm {
    int Years = 10;
    TTermBasis Basis = TTermBasis::StandardTerm;
};

/// The standard term for a total owed: under 7,500: 10 years; under 10,000: 12; under 20,000:
/// 15; under 40,000: 20; under 60,000: 25; else 30.
int StandardTermYears(const mpq_class& totalOwed);

/// The term a consolidation on `date` is figured over: the years asked for if any (1 to
/// LongestTermYears, else EFinanceError), otherwise the standard term up to StandardTermsUntil
/// and 10 years after it.
TRepaymentTerm RepaymentTermFor(const mpq_class& totalOwed, const TCalendarDate& date,
                                std::optional<int> requestedYears);

} // namespace velmora
