// SPDX-License-Identifier: MIT
#pragma once

#include "DebtRow.h"
#include "NumericMask.h"

#include <string>
#include <string_view>

namespace velmora {

/// Largest magnitude a numeric field accepts; anything beyond it, and NaN, reads as 0.
inline constexpr double FieldRangeLimit = 1.7e308;

/// A finite double as a field shows it: rounded to a number of decimal places.
struct TShownDigits {
    bool Negative = false;
    std::string Integer;  // no leading zero; empty for values below 1
    std::string Fraction; // exactly the requested number of digits
};

/// The value as a field shows what it holds: the number as written, rounded half away from
/// zero to `decimals` places (see RoundWrittenValue).
TShownDigits RoundForDisplay(double value, int decimals);

/// The decimal number the digits spell, correctly rounded to the nearest double; never -0.
/// A magnitude beyond the doubles gives an infinity of the right sign.
double ParseDigits(bool negative, std::string_view integer, std::string_view fraction);

/// True when the integer digits (and the sign of a negative number) need more positions than
/// the mask has.
bool IsWiderThanMask(const TNumericMask& mask, bool negative, std::string_view integer);

/// The number a field of `mask` hands to the calculation once `value` has been put into it:
/// the value rounded to the decimals it shows, or the value itself when it is wider than the
/// mask; 0 for NaN and for magnitudes beyond FieldRangeLimit. The window's rows go through
/// this on their way from the values file to the calculation.
double FieldValue(double value, const TNumericMask& mask);

/// A row's balance and rate as the window's two numeric fields hand them to the calculation:
/// rounded to the cents and the four rate decimals the fields show.
TRowNumbers FieldNumbers(double balance, double rate);

} // namespace velmora
