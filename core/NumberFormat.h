// SPDX-License-Identifier: MIT
#pragma once

#include "DecimalRounding.h"
#include "RegionalSettings.h"

#include <string>
#include <string_view>

namespace velmora {

/// How a number is written: the separator before its fraction and the one between each group
/// of three integer digits (empty: no grouping). Every number text of the program is made by
/// the functions below from one of the two formats that follow; the digits themselves come
/// from DecimalRounding (doubles) or from exact arithmetic.
struct TNumberFormat {
    std::string DecimalSeparator = ".";
    std::string ThousandSeparator;

    friend bool operator==(const TNumberFormat&, const TNumberFormat&) = default;
};

/// The person's: the separators of their regional settings, as the window shows numbers.
/// For every report a person reads.
TNumberFormat PersonNumberFormat(const TRegionalSettings& settings);

/// The machine's: "." and no grouping, the same on every machine. For CSV, JSON and every
/// file a program reads back.
TNumberFormat MachineNumberFormat();

/// "-1,234.50": "-" for a negative number, the integer digits ("0" when there are none)
/// grouped by threes, then the decimal separator and the fraction when there is one. The
/// digits are ASCII.
std::string DecimalText(bool negative, std::string_view integer, std::string_view fraction,
                        const TNumberFormat& format);

/// The digits with exactly `decimals` places, zero-padded; "-" only for a number that is not
/// zero.
std::string FixedText(const TDecimalDigits& digits, int decimals, const TNumberFormat& format);

/// A double with exactly `decimals` places, rounded from its exact binary value (ties to
/// even); a value that rounds to zero has no sign.
std::string FixedText(double value, int decimals, const TNumberFormat& format);

/// The shortest machine text that reads back as `value` ("1234.5", "0.0001", never an
/// exponent); "0" for zero of either sign.
std::string PlainDecimal(double value);

} // namespace velmora
