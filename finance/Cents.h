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

/// Throws the EFinanceError of an amount beyond the range of TCents.
[[noreturn]] void ThrowCentsOverflow();

/// a + b; throws EFinanceError when the sum leaves the range of TCents.
inline TCents CheckedAdd(TCents a, TCents b) {
    TCents sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        ThrowCentsOverflow();
    }
    return sum;
}

/// The exact amount `value` as cents; throws EFinanceError naming `what` when it has a
/// fraction of a cent or lies beyond the range of TCents.
TCents ExactCents(const mpq_class& value, std::string_view what);

/// balance × ratePercent / 1200 rounded to cents, halves away from zero, on GMP's integers: for
/// a rate whose terms in lowest form outgrow 64 bits.
TCents ExactRateInterestCents(TCents balance, const mpq_class& ratePercent);

/// MonthlyInterestCents for a product beyond 64 bits, on GMP's integers.
TCents WideMonthlyInterestCents(TCents balance, std::int64_t rateNumerator,
                                std::int64_t monthlyDenominator);

/// balance × ratePercent / 1200 rounded to cents, halves away from zero, for balance ≥ 0 and a
/// rate ≥ 0 given as rateNumerator / rateDenominator with the denominator already × 1200.
/// Inline: a plan computes it for every open debt every month.
inline TCents MonthlyInterestCents(TCents balance, std::int64_t rateNumerator,
                                   std::int64_t monthlyDenominator) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(balance, rateNumerator, &product)) {
        return WideMonthlyInterestCents(balance, rateNumerator, monthlyDenominator);
    }
    TCents quotient = product / monthlyDenominator;
    const std::int64_t remainder = product % monthlyDenominator;
    // 2·remainder ≥ denominator, written so that it cannot overflow.
    if (remainder >= monthlyDenominator - remainder) {
        ++quotient;
    }
    return quotient;
}

} // namespace velmora
