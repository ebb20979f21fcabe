// SPDX-License-Identifier: MIT
#include "ExtendedSum.h"

#include <bit>
#include <cfenv>
#include <limits>

namespace velmora {

namespace {

constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;
constexpr std::uint64_t DoubleFractionMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t DoubleQuietBit = std::uint64_t{1} << 51;
constexpr int DoubleExponentBias = 1023;
constexpr int DoubleMinExponent = -1022;
constexpr int DoubleMaxExponent = 1023;

// A significand of 128 bits: the 64 that are kept and 64 below them for rounding. Written out
// in two words because not every compiler has a 128-bit integer.
struct TWide {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;
};

// Shifts right by `count`; every bit shifted out is folded into the lowest bit, which is
// enough to tell "exactly half" from "more" and "less" when the sum is rounded.
TWide ShiftRightSticky(std::uint64_t significand, int count) {
    if (count == 0) {
        return {significand, 0};
    }
    if (count < 64) {
        return {significand >> count, significand << (64 - count)};
    }
    if (count < 128) {
        const int lowShift = count - 64;
        const std::uint64_t lost =
            lowShift == 0 ? 0 : significand & ((std::uint64_t{1} << lowShift) - 1);
        return {0, (significand >> lowShift) | (lost != 0 ? 1U : 0U)};
    }
    return {0, 1};
}

bool Greater(std::int32_t exponentA, std::uint64_t significandA, std::int32_t exponentB,
             std::uint64_t significandB) {
    return exponentA != exponentB ? exponentA > exponentB : significandA > significandB;
}

} // namespace

void TExtendedSum::Add(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto exponentField = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & DoubleFractionMask;

    if (exponentField == 0x7FF) {
        if (fraction != 0) {
            if ((fraction & DoubleQuietBit) == 0) {
                std::feraiseexcept(FE_INVALID);
            }
            m_kind = TKind::NaN;
            m_negative = negative;
            return;
        }
        if (m_kind == TKind::NaN) {
            return;
        }
        if (m_kind == TKind::Infinite && m_negative != negative) {
            std::feraiseexcept(FE_INVALID);
            m_kind = TKind::NaN;
            m_negative = true;
            return;
        }
        m_kind = TKind::Infinite;
        m_negative = negative;
        return;
    }
    if (m_kind == TKind::NaN || m_kind == TKind::Infinite) {
        return;
    }
    if (exponentField == 0 && fraction == 0) {
        // x + 0 is x; of two zeros the sum is negative only when both are.
        if (m_kind == TKind::Zero) {
            m_negative = m_negative && negative;
        }
        return;
    }

    std::int32_t exponent = 0;
    std::uint64_t significand = 0;
    if (exponentField == 0) {
        const int shift = std::countl_zero(fraction);
        significand = fraction << shift;
        exponent = -1011 - shift;
    } else {
        significand = (fraction | (std::uint64_t{1} << 52)) << 11;
        exponent = exponentField - DoubleExponentBias;
    }

    if (m_kind == TKind::Zero) {
        m_kind = TKind::Finite;
        m_negative = negative;
        m_exponent = exponent;
        m_significand = significand;
        return;
    }

    // Larger magnitude first, so a difference is never negative.
    bool resultNegative = m_negative;
    std::int32_t largeExponent = m_exponent;
    std::uint64_t largeSignificand = m_significand;
    std::int32_t smallExponent = exponent;
    std::uint64_t smallSignificand = significand;
    if (Greater(exponent, significand, m_exponent, m_significand)) {
        resultNegative = negative;
        largeExponent = exponent;
        largeSignificand = significand;
        smallExponent = m_exponent;
        smallSignificand = m_significand;
    }
    const TWide small = ShiftRightSticky(smallSignificand, largeExponent - smallExponent);
    TWide sum;
    std::int32_t sumExponent = largeExponent;

    if (negative == m_negative) {
        sum.Low = small.Low;
        sum.High = largeSignificand + small.High;
        if (sum.High < largeSignificand) {
            // A carry out of the top: one more bit, the lowest folded into the sticky bit.
            sum.Low = (sum.Low >> 1) | (sum.Low & 1) | (sum.High << 63);
            sum.High = (sum.High >> 1) | TopBit;
            ++sumExponent;
        }
    } else {
        sum.Low = 0 - small.Low;
        const std::uint64_t borrow = small.Low != 0 ? 1 : 0;
        sum.High = largeSignificand - small.High - borrow;
        if (sum.High == 0 && sum.Low == 0) {
            // Exact cancellation gives +0 when rounding to nearest.
            m_kind = TKind::Zero;
            m_negative = false;
            return;
        }
        const int shift =
            sum.High != 0 ? std::countl_zero(sum.High) : 64 + std::countl_zero(sum.Low);
        if (shift >= 64) {
            sum.High = sum.Low << (shift - 64);
            sum.Low = 0;
        } else if (shift > 0) {
            sum.High = (sum.High << shift) | (sum.Low >> (64 - shift));
            sum.Low <<= shift;
        }
        sumExponent -= shift;
    }

    if (sum.Low > TopBit || (sum.Low == TopBit && (sum.High & 1) != 0)) {
        ++sum.High;
        if (sum.High == 0) {
            sum.High = TopBit;
            ++sumExponent;
        }
    }
    m_kind = TKind::Finite;
    m_negative = resultNegative;
    m_exponent = sumExponent;
    m_significand = sum.High;
}

double TExtendedSum::Rounded() const {
    const std::uint64_t sign = m_negative ? TopBit : 0;
    switch (m_kind) {
    case TKind::Zero:
        return std::bit_cast<double>(sign);
    case TKind::Infinite:
        return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    case TKind::NaN:
        return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52) | DoubleQuietBit);
    case TKind::Finite:
        break;
    }

    // Drop the bits below the double's last place, 11 for a normal result and more for one
    // in the subnormal range; then round to nearest, ties to even.
    const int dropped = m_exponent >= DoubleMinExponent ? 11 : 11 + DoubleMinExponent - m_exponent;
    std::uint64_t kept = 0;
    bool roundUp = false;
    if (dropped < 64) {
        kept = m_significand >> dropped;
        const std::uint64_t rest = m_significand & ((std::uint64_t{1} << dropped) - 1);
        const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
        roundUp = rest > half || (rest == half && (kept & 1) != 0);
    } else if (dropped == 64) {
        roundUp = m_significand > TopBit;
    }
    kept += roundUp ? 1U : 0U;

    std::int32_t exponent = m_exponent;
    if (m_exponent >= DoubleMinExponent && kept == (std::uint64_t{1} << 53)) {
        kept >>= 1;
        ++exponent;
    }
    if (exponent > DoubleMaxExponent) {
        std::feraiseexcept(FE_OVERFLOW | FE_INEXACT);
        return m_negative ? -std::numeric_limits<double>::infinity()
                          : std::numeric_limits<double>::infinity();
    }
    if (m_exponent < DoubleMinExponent) {
        // Subnormal: the biased exponent field is 0, and a carry into bit 52 makes the
        // smallest normal number by itself.
        return std::bit_cast<double>(sign | kept);
    }
    // At least 1 here: the exponent lies above the subnormal range.
    const std::int32_t biasedExponent = exponent + DoubleExponentBias;
    const auto biased = static_cast<std::uint64_t>(biasedExponent);
    return std::bit_cast<double>(sign | (biased << 52) | (kept & DoubleFractionMask));
}

} // namespace velmora
