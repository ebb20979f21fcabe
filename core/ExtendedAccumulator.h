// SPDX-License-Identifier: MIT
#pragma once

#include "ExtendedSum.h"
#include "FloatingPointModel.h"

#include <cfloat>

namespace velmora {

// Where long double is the x87 extended format, the hardware does the extended sums; elsewhere
// (or when the build forces it, to test it on x86-64) our own accumulator does the same.
#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && !defined(VELMORA_SOFT_EXTENDED)
inline constexpr bool HardwareExtendedSums = true;

/// Sums in the x87 extended format.
class TExtendedAccumulator {
public:
    // The operand is read through a volatile so the addition cannot move before the flag
    // test that precedes it.
    void Add(double value) {
        const volatile double operand = value;
        m_sum = m_sum + operand;
    }

    double Rounded() const {
        const volatile double stored = static_cast<double>(m_sum);
        return stored;
    }

private:
    volatile long double m_sum = 0.0L;
};
#else
inline constexpr bool HardwareExtendedSums = false;

using TExtendedAccumulator = TExtendedSum;
#endif

} // namespace velmora
