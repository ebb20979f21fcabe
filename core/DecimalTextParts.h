// SPDX-License-Identifier: MIT
#pragma once

#include "DecimalRounding.h"

#include <string>
#include <string_view>

namespace velmora {

/// `digits` with `separator` between each group of three, counted from the right (an empty
/// separator leaves them ungrouped).
std::string GroupThousands(std::string_view digits, std::string_view separator);

/// The digits before the decimal point, "0" when there are none, each group of three
/// separated by `thousandSeparator` (empty: no grouping).
std::string IntegerPart(const TDecimalDigits& digits, std::string_view thousandSeparator);

/// Exactly `count` digits after the decimal point, zero-padded on both sides as needed.
std::string FractionPart(const TDecimalDigits& digits, int count);

/// The digits after the decimal point without padding on the right (may be empty).
std::string RemainingFraction(const TDecimalDigits& digits);

/// "1.5E20", "1E-5": the first digit, the others after the separator, and E − 1 written with
/// at least `minimumExponentDigits` digits, "-" for a negative exponent and never "+".
std::string ScientificText(const TDecimalDigits& digits, std::string_view decimalSeparator,
                           int minimumExponentDigits);

} // namespace velmora
