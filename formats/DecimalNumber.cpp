// SPDX-License-Identifier: MIT
#include "DecimalNumber.h"

#include "ColumnNames.h"
#include "core/FieldValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace velmora {

namespace {

// No double needs more: the exact digits of the smallest denormal reach 10^-1074, and an
// exponent beyond this only ever spells 0 or a refused magnitude.
constexpr long MaxExponentMagnitude = 1100;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<TDecimalNumber> Refuse(TNumberRefusal* refusal, std::string reason) {
    if (refusal != nullptr) {
        refusal->Reason = std::move(reason);
    }
    return std::nullopt;
}

// What a person most likely meant, so the message says what to change.
std::string ReasonForMalformed(std::string_view text, TDecimalMark mark) {
    if (text.empty()) {
        return "found an empty field";
    }
    constexpr std::array<std::string_view, 4> CurrencySigns{"$", "\u20AC", "\u00A3", "\u00A5"};
    for (const std::string_view sign : CurrencySigns) {
        if (text.find(sign) != std::string_view::npos) {
            return "found a currency sign in " + QuotedExcerpt(text) + "; write the bare number";
        }
    }
    if (text.find('%') != std::string_view::npos) {
        return "found \"%\" in " + QuotedExcerpt(text) + "; write the bare number (6.5 for 6.5 %)";
    }
    if (mark == TDecimalMark::PointOrComma && text.find_first_of(".,") != text.find_last_of(".,")) {
        return "found " + QuotedExcerpt(text) +
               "; write one decimal mark and no thousands separator";
    }
    if (text.find(',') != std::string_view::npos) {
        return "found \",\" in " + QuotedExcerpt(text) +
               "; use \".\" as the decimal point and no thousands separator";
    }
    std::string lower;
    for (const char c : text) {
        lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    }
    if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos) {
        return "found " + QuotedExcerpt(text) + "; only finite numbers can be calculated";
    }
    return "found " + QuotedExcerpt(text);
}

} // namespace

std::optional<TDecimalNumber> ParseDecimalNumber(std::string_view text, TNumberRefusal* refusal,
                                                 TDecimalMark mark) {
    const std::string_view trimmed = TrimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) {
        negative = trimmed[i] == '-';
        ++i;
    }
    const std::size_t integerBegin = i;
    while (i < trimmed.size() && IsDigit(trimmed[i])) {
        ++i;
    }
    std::string_view integer = trimmed.substr(integerBegin, i - integerBegin);
    std::string_view fraction;
    if (i < trimmed.size() &&
        (trimmed[i] == '.' || (mark == TDecimalMark::PointOrComma && trimmed[i] == ','))) {
        const std::size_t fractionBegin = ++i;
        while (i < trimmed.size() && IsDigit(trimmed[i])) {
            ++i;
        }
        fraction = trimmed.substr(fractionBegin, i - fractionBegin);
    }
    if (integer.empty() && fraction.empty()) {
        return Refuse(refusal, ReasonForMalformed(trimmed, mark));
    }
    long exponent = 0;
    if (i < trimmed.size() && (trimmed[i] == 'e' || trimmed[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) {
            exponentNegative = trimmed[i] == '-';
            ++i;
        }
        const std::size_t exponentBegin = i;
        while (i < trimmed.size() && IsDigit(trimmed[i])) {
            if (exponent <= MaxExponentMagnitude) {
                exponent = exponent * 10 + (trimmed[i] - '0');
            }
            ++i;
        }
        if (i == exponentBegin) {
            return Refuse(refusal, ReasonForMalformed(trimmed, mark));
        }
        if (exponent > MaxExponentMagnitude) {
            return Refuse(refusal,
                          "found " + QuotedExcerpt(trimmed) + ", beyond what can be calculated");
        }
        exponent = exponentNegative ? -exponent : exponent;
    }
    if (i != trimmed.size()) {
        return Refuse(refusal, ReasonForMalformed(trimmed, mark));
    }

    // The exponent moves the decimal point within the digits, padded with zeros as needed.
    std::string shifted;
    if (exponent != 0) {
        shifted = std::string(integer) + std::string(fraction);
        long point = static_cast<long>(integer.size()) + exponent;
        if (point < 0) {
            shifted.insert(0, static_cast<std::size_t>(-point), '0');
            point = 0;
        } else if (point > static_cast<long>(shifted.size())) {
            shifted.append(static_cast<std::size_t>(point) - shifted.size(), '0');
        }
        integer = std::string_view(shifted).substr(0, static_cast<std::size_t>(point));
        fraction = std::string_view(shifted).substr(static_cast<std::size_t>(point));
    }
    integer.remove_prefix(std::min(integer.size(), integer.find_first_not_of('0')));
    const bool zero = integer.empty() && fraction.find_first_not_of('0') == std::string_view::npos;
    TDecimalNumber number;
    number.Digits.reserve(integer.size() + fraction.size() + 3);
    if (negative && !zero) {
        number.Digits += '-';
    }
    number.Digits += integer.empty() ? std::string_view("0") : integer;
    if (!fraction.empty()) {
        number.Digits += '.';
        number.Digits += fraction;
    }

    const std::string_view digits = number.Digits;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(),
                                           number.Value, std::chars_format::fixed);
    (void)end;
    if (ec == std::errc::result_out_of_range && !zero && integer.empty()) {
        number.Value = 0.0; // below the smallest double: the nearest double is zero
    } else if (ec != std::errc() || std::fabs(number.Value) > FieldRangeLimit) {
        return Refuse(refusal, "found " + QuotedExcerpt(trimmed) +
                                   ", larger than the 1.7E308 a field of the window takes");
    }
    if (number.Value == 0.0) {
        number.Value = 0.0; // never -0
    }
    return number;
}

TDecimalNumber DecimalNumberOf(double value) {
    return TDecimalNumber{PlainDecimal(value), value == 0.0 ? 0.0 : value};
}

} // namespace velmora
