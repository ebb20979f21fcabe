// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace velmora {

/// A running sum of doubles with the x87 extended format's 64-bit significand, for platforms
/// whose long double is not that format (64 bits under Microsoft's compiler, 128 bits on
/// 64-bit ARM). Each addition is rounded to 64 significant bits, nearest-even, as the x87 does;
/// the exponent range is wide enough that no sum of doubles leaves it.
///
/// The status flags behave as the hardware's: adding infinities of opposite signs, or a
/// signalling NaN, raises invalid operation; rounding the sum to a double beyond its range
/// raises overflow. Nothing else is raised.
class TExtendedSum {
public:
    void Add(double value);

    /// The sum rounded to a double, nearest-even.
    double Rounded() const;

private:
    enum class TKind : std::uint8_t { Zero, Finite, Infinite, NaN };

    TKind m_kind = TKind::Zero;
    bool m_negative = false;
    // For a finite sum: the value is m_significand * 2^(m_exponent - 63), with bit 63 set.
    std::int32_t m_exponent = 0;
    std::uint64_t m_significand = 0;
};

} // namespace velmora
