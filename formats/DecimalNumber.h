// SPDX-License-Identifier: MIT
#pragma once

#include "core/NumberFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// A number read from input: its decimal digits as typed, for exact arithmetic, and the
/// nearest double, for the calculation the window does.
struct TDecimalNumber {
    std::string Digits; // ASCII, "." before any fraction, no grouping, no "+": "-1234.50"
    double Value = 0.0;

    friend bool operator==(const TDecimalNumber&, const TDecimalNumber&) = default;
};

/// Why a text is not a number, phrased to follow "expected a number, ".
struct TNumberRefusal {
    std::string Reason;
};

/// Which characters a number may use for its decimal point.
enum class TDecimalMark {
    Point,       // "." alone: a comma-separated file, JSON, the command line
    PointOrComma // "1,5" too: a semicolon- or tab-separated file as spreadsheets write it
};

/// Reads a machine number: optional blanks, an optional sign, digits with an optional "."
/// and fraction, an optional exponent ("1.5e3"), optional blanks. The decimal point is "."
/// whatever the user's regional settings, so a file means the same on every machine (or ","
/// where `mark` allows it; one decimal mark at most, so "1.234,50" is still refused).
/// Grouping, currency and percent signs, NaN, infinities and magnitudes beyond what a numeric
/// field of the window accepts are refused. The digits keep what was typed (trailing zeros
/// too) with the exponent applied, leading zeros dropped and "-0" made "0".
std::optional<TDecimalNumber> ParseDecimalNumber(std::string_view text,
                                                 TNumberRefusal* refusal = nullptr,
                                                 TDecimalMark mark = TDecimalMark::Point);

/// `value` as a TDecimalNumber, its digits from PlainDecimal.
TDecimalNumber DecimalNumberOf(double value);

} // namespace velmora
