// SPDX-License-Identifier: MIT
#include "FieldValue.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace velmora {

TShownDigits RoundForDisplay(double value, int decimals) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                         std::fabs(value), std::chars_format::scientific);
    (void)ec; // cannot fail: the buffer holds the longest shortest form of a double

    std::string digits;
    const char* p = buffer.data();
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') {
            digits.push_back(*p);
        }
    }
    int exponent = 0;
    const char* exponentBegin = p == end ? end : p + 1;
    if (exponentBegin != end && *exponentBegin == '+') {
        ++exponentBegin;
    }
    std::from_chars(exponentBegin, end, exponent);

    TShownDigits shown;
    const int integerLength = exponent + 1;
    const auto digitCount = static_cast<int>(digits.size());
    if (integerLength <= 0) {
        shown.Fraction = std::string(static_cast<std::size_t>(-integerLength), '0') + digits;
    } else if (integerLength >= digitCount) {
        shown.Integer =
            digits + std::string(static_cast<std::size_t>(integerLength - digitCount), '0');
    } else {
        shown.Integer = digits.substr(0, static_cast<std::size_t>(integerLength));
        shown.Fraction = digits.substr(static_cast<std::size_t>(integerLength));
    }

    const auto keep = static_cast<std::size_t>(decimals);
    if (shown.Fraction.size() > keep) {
        const bool roundUp = shown.Fraction[keep] >= '5';
        shown.Fraction.resize(keep);
        bool carry = roundUp;
        for (auto it = shown.Fraction.rbegin(); carry && it != shown.Fraction.rend(); ++it) {
            carry = *it == '9';
            *it = carry ? '0' : static_cast<char>(*it + 1);
        }
        for (auto it = shown.Integer.rbegin(); carry && it != shown.Integer.rend(); ++it) {
            carry = *it == '9';
            *it = carry ? '0' : static_cast<char>(*it + 1);
        }
        if (carry) {
            shown.Integer.insert(shown.Integer.begin(), '1');
        }
    }
    shown.Fraction.resize(keep, '0');
    shown.Integer.erase(0, shown.Integer.find_first_not_of('0'));

    const bool isZero =
        shown.Integer.empty() && shown.Fraction.find_first_not_of('0') == std::string::npos;
    shown.Negative = value < 0.0 && !isZero;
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

} // namespace velmora
