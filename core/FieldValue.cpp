// SPDX-License-Identifier: MIT
#include "FieldValue.h"

#include "DecimalRounding.h"
#include "DecimalTextParts.h"

#include <charconv>
#include <cmath>

namespace velmora {

TShownDigits RoundForDisplay(double value, int decimals) {
    const TDecimalDigits digits = RoundWrittenValue(value, decimals);
    TShownDigits shown;
    shown.Negative = digits.Negative;
    if (digits.Exponent > 0) {
        shown.Integer = IntegerPart(digits, {});
    }
    shown.Fraction = FractionPart(digits, decimals);
    return shown;
}

double ParseDigits(bool negative, std::string_view integer, std::string_view fraction) {
    std::string text = negative ? "-" : "";
    text += integer.empty() ? std::string_view("0") : integer;
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    double result = 0.0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), result, std::chars_format::fixed);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        return negative ? -HUGE_VAL : HUGE_VAL;
    }
    return result == 0.0 ? 0.0 : result;
}

bool IsWiderThanMask(const TNumericMask& mask, bool negative, std::string_view integer) {
    return static_cast<int>(integer.size()) + (negative ? 1 : 0) > mask.IntegerDigits;
}

double FieldValue(double value, const TNumericMask& mask) {
    if (std::isnan(value) || std::fabs(value) > FieldRangeLimit) {
        return 0.0;
    }
    const TShownDigits shown = RoundForDisplay(value, mask.Decimals);
    if (IsWiderThanMask(mask, shown.Negative, shown.Integer)) {
        return value;
    }
    return ParseDigits(shown.Negative, shown.Integer, shown.Fraction);
}

TRowNumbers FieldNumbers(double balance, double rate) {
    return {FieldValue(balance, BalanceMask), FieldValue(rate, RateMask)};
}

} // namespace velmora
