// SPDX-License-Identifier: MIT
#pragma once

#include "finance/Cents.h"
#include "formats/DecimalNumber.h"

#include <gmpxx.h>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The exact number a row's field was typed as; throws EInputError naming the row's `place`
/// and the field (`what`: "balance") when the finance figures cannot take it.
mpq_class ExactNumberOf(const TDecimalNumber& number, const std::string& place,
                        std::string_view what);

/// The exact amount an option gives ("--budget 500"); throws EInputError naming the option
/// and its text when it is not a plain decimal: digits, optionally a point and digits after it.
/// A sign, an exponent, grouping or a bare point are refused, not read one of two ways.
mpq_class ExactOptionNumber(std::string_view option, const std::string& text);

/// A plain decimal option with two decimals at most, as cents; throws EInputError otherwise
/// ("50.000" is refused: under some regional settings it reads as fifty thousand).
TCents OptionMoney(std::string_view option, const std::string& text);

/// The whole number of years an option (`--years`) gives, if given; throws EInputError naming
/// the option for a text that is not a whole number. Whether the term is one a loan may have
/// is the figures' to say.
std::optional<int> OptionYears(const std::optional<std::string>& text,
                               std::string_view option = "years");

} // namespace velmora
