// SPDX-License-Identifier: MIT
#include "DecimalLayout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace velmora {

namespace {

char DigitAt(const TDecimalDigits& digits, int index) {
    if (index < 0 || index >= static_cast<int>(digits.Digits.size())) {
        return '0';
    }
    return digits.Digits[static_cast<std::size_t>(index)];
}

} // namespace

std::string IntegerPart(const TDecimalDigits& digits, std::string_view thousandSeparator) {
    if (digits.Exponent <= 0) {
        return "0";
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(digits.Exponent) * (1 + thousandSeparator.size()));
    for (int i = 0; i < digits.Exponent; ++i) {
        if (i > 0 && (digits.Exponent - i) % 3 == 0) {
            text.append(thousandSeparator);
        }
        text.push_back(DigitAt(digits, i));
    }
    return text;
}

std::string FractionPart(const TDecimalDigits& digits, int count) {
    std::string text;
    text.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        text.push_back(DigitAt(digits, digits.Exponent + i));
    }
    return text;
}

std::string RemainingFraction(const TDecimalDigits& digits) {
    const int count = static_cast<int>(digits.Digits.size()) - digits.Exponent;
    return count > 0 ? FractionPart(digits, count) : std::string();
}

std::string ScientificText(const TDecimalDigits& digits, std::string_view decimalSeparator,
                           int minimumExponentDigits) {
    std::string text;
    if (digits.Negative) {
        text.push_back('-');
    }
    text.push_back(DigitAt(digits, 0));
    if (digits.Digits.size() > 1) {
        text.append(decimalSeparator);
        text.append(digits.Digits, 1);
    }
    text.push_back('E');
    const int exponent = digits.Exponent - 1;
    if (exponent < 0) {
        text.push_back('-');
    }
    std::array<char, 8> buffer{};
    const auto [end, ec] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(exponent));
    (void)ec; // a double's exponent has at most three digits
    const auto length = static_cast<int>(end - buffer.data());
    text.append(static_cast<std::size_t>(std::max(0, minimumExponentDigits - length)), '0');
    text.append(buffer.data(), end);
    return text;
}

} // namespace velmora
