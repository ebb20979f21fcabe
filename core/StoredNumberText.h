// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// A number as stored in the values file: 15 significant digits, trailing zeros dropped,
/// plain for magnitudes between 1E-4 and 1E15, otherwise "1.5E20" / "1E-5".
std::string FormatStoredNumber(double value, std::string_view decimalSeparator);

/// Reads a stored number with the user's current decimal separator. A text unusable with it
/// that holds exactly one of the other of "." and "," and is a number with that one as the
/// separator is read with it: another user saved it under other regional settings. Empty or
/// malformed text (thousands separators, currency symbols) or a magnitude beyond the range
/// of double gives 0.
double ParseStoredNumber(std::string_view text, std::string_view decimalSeparator);

/// Reads a stored flag: a decimal integer, or hexadecimal after "$" or "0x"; non-zero is
/// true; empty or non-integer text is false.
bool ParseStoredFlag(std::string_view text);

} // namespace velmora
