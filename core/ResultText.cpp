// SPDX-License-Identifier: MIT
#include "ResultText.h"

#include "DecimalRounding.h"
#include "DecimalTextParts.h"
#include "NumberFormat.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmora {

namespace {

constexpr int Precision = 15;
constexpr int AverageDecimals = 3;
constexpr int TotalDecimals = 2;
// Beyond 15 integer digits both texts switch to the scientific form.
constexpr int LargestFixedExponent = 15;

// S is the currency symbol, N the number; a blank is one space.
constexpr std::array<std::string_view, 4> PositivePatterns = {"SN", "NS", "S N", "N S"};
constexpr std::array<std::string_view, 16> NegativePatterns = {
    "(SN)", "-SN",  "S-N",  "SN-",  "(NS)", "-NS",  "N-S",   "NS-",
    "-N S", "-S N", "N S-", "S N-", "S -N", "N- S", "(S N)", "(N S)"};

template <std::size_t Size>
std::string_view PatternAt(const std::array<std::string_view, Size>& table, int format) {
    // A format beyond the table's end takes its last row; a negative one its first.
    const auto index = static_cast<std::size_t>(std::clamp(format, 0, static_cast<int>(Size) - 1));
    return table[index];
}

std::string ApplyPattern(std::string_view pattern, std::string_view number,
                         std::string_view symbol) {
    std::string text;
    text.reserve(pattern.size() + number.size() + symbol.size());
    for (const char c : pattern) {
        if (c == 'N') {
            text.append(number);
        } else if (c == 'S') {
            text.append(symbol);
        } else {
            text.push_back(c);
        }
    }
    return text;
}

} // namespace

std::string FormatAverageRate(double average, const TRegionalSettings& settings) {
    const TDecimalDigits digits = RoundToDecimalDigits(average, AverageDecimals, Precision);
    std::string text;
    if (digits.Exponent > LargestFixedExponent) {
        text = ScientificText(digits, settings.DecimalSeparator, AverageDecimals);
    } else {
        text = FixedText(digits, AverageDecimals, TNumberFormat{settings.DecimalSeparator, {}});
    }
    text.push_back('%');
    return text;
}

std::string FormatTotalBalance(double total, const TRegionalSettings& settings) {
    const TDecimalDigits digits = RoundToDecimalDigits(total, TotalDecimals, Precision);
    if (digits.Exponent > LargestFixedExponent) {
        return ScientificText(digits, settings.DecimalSeparator, TotalDecimals);
    }
    // The sign is the currency pattern's.
    TDecimalDigits magnitude = digits;
    magnitude.Negative = false;
    const std::string number = FixedText(magnitude, TotalDecimals, PersonNumberFormat(settings));

    const std::string_view pattern =
        digits.Negative ? PatternAt(NegativePatterns, settings.NegativeCurrencyFormat)
                        : PatternAt(PositivePatterns, settings.PositiveCurrencyFormat);
    return ApplyPattern(pattern, number, settings.CurrencySymbol);
}

} // namespace velmora
