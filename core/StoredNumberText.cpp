// SPDX-License-Identifier: MIT
#include "StoredNumberText.h"

#include "DecimalRounding.h"
#include "DecimalTextParts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

namespace velmora {

namespace {

constexpr int StoredPrecision = 15;
// Enough places that only the 15-digit precision ever cuts: no double has a digit further
// right than 10^-1074.
constexpr int AllDecimals = 1100;
constexpr int SmallestPlainExponent = -3;
constexpr int LargestPlainExponent = 15;
// The decimal marks of the regional settings a stored number may have been written with.
constexpr std::array<std::string_view, 2> DecimalMarks{".", ","};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A cursor over text it does not own, so that text must outlive the scanner and the views it
// returns. Each Take method either consumes its match from the front or leaves the position
// unchanged.
class TTextScanner {
public:
    explicit TTextScanner(std::string_view text) : m_rest(text) {}

    bool AtEnd() const { return m_rest.empty(); }

    bool Take(std::string_view token) {
        // An empty token counts as not found; otherwise an empty decimal separator would seem
        // present in every text.
        if (token.empty() || !m_rest.starts_with(token)) {
            return false;
        }
        m_rest.remove_prefix(token.size());
        return true;
    }

    // On failure `taken` keeps its value, which lets callers preset the default, such as '+' for a
    // missing sign.
    bool TakeAny(std::string_view chars, char& taken) {
        if (m_rest.empty() || chars.find(m_rest.front()) == std::string_view::npos) {
            return false;
        }
        taken = m_rest.front();
        m_rest.remove_prefix(1);
        return true;
    }

    std::string_view TakeDigits() {
        std::size_t count = 0;
        while (count < m_rest.size() && IsDigit(m_rest[count])) {
            ++count;
        }
        const std::string_view digits = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return digits;
    }

    std::string_view Rest() const { return m_rest; }

    void SkipBlanks() {
        while (!m_rest.empty() && m_rest.front() == ' ') {
            m_rest.remove_prefix(1);
        }
    }

private:
    std::string_view m_rest;
};

// The number `text` holds with `decimalSeparator`, or none when it is unusable with it.
std::optional<double> ParseWithSeparator(std::string_view text, std::string_view decimalSeparator) {
    // Rebuilt in the one form std::from_chars reads whatever the user's separator is:
    // [-]digits[.digits][e[-]digits].
    std::string normalized;
    TTextScanner scanner(text);
    char sign = '+';
    scanner.SkipBlanks();
    scanner.TakeAny("+-", sign);
    if (sign == '-') {
        normalized.push_back('-');
    }
    const std::string_view integerDigits = scanner.TakeDigits();
    const bool hasSeparator = scanner.Take(decimalSeparator);
    const std::string_view fractionDigits = hasSeparator ? scanner.TakeDigits() : "";
    if (integerDigits.empty() && !hasSeparator) {
        return std::nullopt;
    }
    normalized.append(integerDigits.empty() ? std::string_view("0") : integerDigits);
    if (!fractionDigits.empty()) {
        normalized.push_back('.');
        normalized.append(fractionDigits);
    }
    char exponentMark = 0;
    if (scanner.TakeAny("eE", exponentMark)) {
        char exponentSign = '+';
        scanner.TakeAny("+-", exponentSign);
        const std::string_view exponentDigits = scanner.TakeDigits();
        if (exponentDigits.empty()) {
            return std::nullopt;
        }
        normalized.push_back('e');
        if (exponentSign == '-') {
            normalized.push_back('-');
        }
        normalized.append(exponentDigits);
    }
    scanner.SkipBlanks();
    if (!scanner.AtEnd()) {
        return std::nullopt;
    }

    double value = 0.0;
    const char* first = normalized.data();
    const char* last = first + normalized.size();
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || end != last) {
        return std::nullopt; // beyond the range of double, like any other unusable text
    }
    return value;
}

} // namespace

std::string FormatStoredNumber(double value, std::string_view decimalSeparator) {
    const TDecimalDigits digits = RoundToDecimalDigits(value, AllDecimals, StoredPrecision);
    // Returning before the sign is written keeps a zero from appearing as "-0".
    if (digits.Digits.empty()) {
        return "0";
    }
    if (digits.Exponent < SmallestPlainExponent || digits.Exponent > LargestPlainExponent) {
        return ScientificText(digits, decimalSeparator, 1);
    }
    std::string text;
    if (digits.Negative) {
        text.push_back('-');
    }
    text.append(IntegerPart(digits, {}));
    const std::string fraction = RemainingFraction(digits);
    if (!fraction.empty()) {
        text.append(decimalSeparator);
        text.append(fraction);
    }
    return text;
}

double ParseStoredNumber(std::string_view text, std::string_view decimalSeparator) {
    if (const std::optional<double> value = ParseWithSeparator(text, decimalSeparator)) {
        return *value;
    }
    // Every user of the machine shares the file, each with their own regional settings: a
    // text saved with "," would read as 0 for a user of "." (and the other way round), and
    // the next save would keep those zeros. The program never groups the digits it writes,
    // so a text with exactly one of the other mark can only be a number saved with it.
    for (const std::string_view other : DecimalMarks) {
        if (other != decimalSeparator && std::ranges::count(text, other.front()) == 1) {
            if (const std::optional<double> value = ParseWithSeparator(text, other)) {
                return *value;
            }
        }
    }
    return 0.0;
}

bool ParseStoredFlag(std::string_view text) {
    TTextScanner scanner(text);
    scanner.SkipBlanks();
    char sign = '+';
    scanner.TakeAny("+-", sign);
    // The prefix is removed here because std::from_chars does not skip "0x" even in base 16.
    const bool hexadecimal = scanner.Take("$") || scanner.Take("0x") || scanner.Take("0X");
    const std::string_view digits = scanner.Rest();

    // The flag is a 32-bit integer: a decimal text beyond that range is no integer at all,
    // while eight hexadecimal digits cover every bit pattern.
    std::uint32_t magnitude = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude,
                                           hexadecimal ? 16 : 10);
    // The whole remainder must be digits, so "1 " with a trailing blank is false, as is a prefix
    // with nothing after it.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) {
        return false;
    }
    // The negative side reaches one further: "-2147483648" is accepted and true, "2147483648" is
    // false.
    const std::uint32_t largestDecimal =
        sign == '-' ? std::uint32_t{1} << 31 : (std::uint32_t{1} << 31) - 1;
    if (!hexadecimal && magnitude > largestDecimal) {
        return false;
    }
    return magnitude != 0;
}

} // namespace velmora
