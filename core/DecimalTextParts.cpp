// SPDX-License-Identifier: MIT
#include "DecimalTextParts.h"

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

std::string GroupThousands(std::string_view digits, std::string_view separator) {
    std::string text;
    text.reserve(digits.size() + (digits.size() / 3) * separator.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in when a multiple of three digits is still to come: "1234567" gets one
        // at i = 1 (six left) and at i = 4 (three left). Without the i > 0 test "123" would start
        // with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text.append(separator);
        }
        text.push_back(digits[i]);
    }
    return text;
}

std::string IntegerPart(const TDecimalDigits& digits, std::string_view thousandSeparator) {
    if (digits.Exponent <= 0) {
        return "0";
    }
    // Digits run out before the decimal point only for whole numbers ending in zeros.
    std::string integer = digits.Digits.substr(0, static_cast<std::size_t>(digits.Exponent));
    // Digits "12" with Exponent 4 become "1200".
    integer.resize(static_cast<std::size_t>(digits.Exponent), '0');
    return GroupThousands(integer, thousandSeparator);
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
    // A negative Exponent adds the zeros after the point: "5" with Exponent -2 gives 1 + 2 = 3
    // places, "005".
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
    // Exponent counts from a point before the first digit, but the text puts one digit ahead of
    // it: 1.5E20 is held with Exponent 21.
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
