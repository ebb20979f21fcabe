// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// A number as stored in the values file: 15 significant digits, trailing zeros dropped,
/// plain for magnitudes between 1E-4 and 1E15, otherwise "1.5E20" / "1E-5".
std::string FormatStoredNumber(double value, std::string_view decimalSeparator);

/// Reads a stored number with the user's current decimal separator. Empty, malformed text
/// (thousands separators, currency symbols, another decimal separator) or a magnitude beyond
/// the range of double gives 0.
double ParseStoredNumber(std::string_view text, std::string_view decimalSeparator);

/// Reads a stored flag: a decimal integer, or hexadecimal after "$" or "0x"; non-zero is
/// true; empty or non-integer text is false.
bool ParseStoredFlag(std::string_view text);

} // namespace velmora
