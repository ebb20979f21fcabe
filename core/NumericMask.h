// SPDX-License-Identifier: MIT
#pragma once

namespace velmora {

/// The shape of a numeric field's picture mask: how many integer positions it has (the sign
/// of a negative value takes one of them), how many decimal places it shows, and whether a
/// currency symbol floats left of the first digit.
struct TNumericMask {
    int IntegerDigits;
    int Decimals;
    bool CurrencySymbol;
};

/// "$#,###,###.##": the balance of a debt.
inline constexpr TNumericMask BalanceMask{7, 2, true};

/// "###.####": an annual interest rate in percent.
inline constexpr TNumericMask RateMask{3, 4, false};

} // namespace velmora
