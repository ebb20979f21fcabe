// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <gmpxx.h>
#include <string_view>

namespace velmora {

/// Money as a whole number of cents. The payoff plan adds and compares amounts millions of
/// times, so it works in machine integers and refuses (EFinanceError) any step that would
/// overflow them instead of wrapping.
using TCents = std::int64_t;

/// a + b; throws EFinanceError when the sum leaves the range of TCents.
TCents CheckedAdd(TCents a, TCents b);

/// The exact amount `value` as cents; throws EFinanceError naming `what` when it has a
/// fraction of a cent or lies beyond the range of TCents.
TCents ExactCents(const mpq_class& value, std::string_view what);

/// balance × ratePercent / 1200 rounded to cents, halves away from zero, for balance ≥ 0 and a
/// rate ≥ 0 given as rateNumerator / rateDenominator with the denominator already × 1200.
TCents MonthlyInterestCents(TCents balance, std::int64_t rateNumerator,
                            std::int64_t monthlyDenominator);

} // namespace velmora
