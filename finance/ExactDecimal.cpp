// SPDX-License-Identifier: MIT
#include "ExactDecimal.h"

#include "FinanceError.h"

#include <string>

namespace velmora {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Where the run of digits starting at `from` ends; refuses an empty run.
std::size_t DigitsEnd(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    if (end == from) {
        throw EDecimalSyntax("expected a digit at character " + std::to_string(from + 1) + " of " +
                                 Quoted(text),
                             from);
    }
    return end;
}

mpz_class PowerOfTen(int exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent));
    return power;
}

std::string Grouped(const std::string& digits, std::string_view separator) {
    if (separator.empty()) {
        return digits;
    }
    std::string text;
    text.reserve(digits.size() + (digits.size() / 3) * separator.size());
    for (std::size_t n = 0; n < digits.size(); ++n) {
        if (n != 0 && (digits.size() - n) % 3 == 0) {
            text.append(separator);
        }
        text.push_back(digits[n]);
    }
    return text;
}

} // namespace

mpq_class ParseExactDecimal(std::string_view text) {
    if (text.empty()) {
        throw EDecimalSyntax("expected a number, found nothing", 0);
    }
    if (text.size() > LongestDecimalText) {
        throw EDecimalSyntax("a number of more than " + std::to_string(LongestDecimalText) +
                                 " characters",
                             LongestDecimalText);
    }
    std::size_t position = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') {
        position = 1;
    }
    const std::size_t integerEnd = DigitsEnd(text, position);
    std::string digits(text.substr(position, integerEnd - position));
    int decimals = 0;
    position = integerEnd;
    if (position < text.size() && text[position] == '.') {
        const std::size_t fractionEnd = DigitsEnd(text, position + 1);
        digits.append(text.substr(position + 1, fractionEnd - position - 1));
        decimals = static_cast<int>(fractionEnd - position - 1);
        position = fractionEnd;
    }
    if (position != text.size()) {
        throw EDecimalSyntax("unexpected " + Quoted(text.substr(position, 1)) + " at character " +
                                 std::to_string(position + 1) + " of " + Quoted(text) +
                                 ": expected a plain decimal such as 1234.56",
                             position);
    }

    mpq_class value(mpz_class(digits, 10), PowerOfTen(decimals));
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}

mpz_class ScaledHalfAwayFromZero(const mpq_class& value, int decimals) {
    const mpq_class scaled = value * mpq_class(PowerOfTen(decimals));
    // |scaled| + 1/2, floored, with the sign put back: a half goes away from zero.
    const mpq_class lifted = abs(scaled) + mpq_class(1, 2);
    mpz_class magnitude;
    mpz_fdiv_q(magnitude.get_mpz_t(), lifted.get_num_mpz_t(), lifted.get_den_mpz_t());
    return sgn(scaled) < 0 ? mpz_class(-magnitude) : magnitude;
}

std::string FormatFixed(const mpq_class& value, int decimals, std::string_view thousandSeparator) {
    const mpz_class scaled = ScaledHalfAwayFromZero(value, decimals);
    std::string digits = mpz_class(abs(scaled)).get_str();
    const auto width = static_cast<std::size_t>(decimals) + 1;
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    std::string text = sgn(scaled) < 0 ? "-" : "";
    text.append(Grouped(digits.substr(0, integerDigits), thousandSeparator));
    if (decimals > 0) {
        text.push_back('.');
        text.append(digits.substr(integerDigits));
    }
    return text;
}

std::string FormatExactDecimal(const mpq_class& value) {
    // A decimal's denominator divides a power of ten; anything else is cut where a number
    // text of the longest length would end.
    int decimals = 0;
    mpz_class power = 1;
    while (decimals < static_cast<int>(LongestDecimalText) &&
           mpz_divisible_p(power.get_mpz_t(), value.get_den_mpz_t()) == 0) {
        ++decimals;
        power *= 10;
    }
    return FormatFixed(value, decimals);
}

std::string FormatCents(const mpz_class& cents, std::string_view thousandSeparator) {
    // Whole cents need no rounding: only the point goes in, and a plan prints many of them.
    std::string digits = mpz_class(abs(cents)).get_str();
    if (digits.size() < 3) {
        digits.insert(0, 3 - digits.size(), '0');
    }
    std::string text = sgn(cents) < 0 ? "-" : "";
    text.append(Grouped(digits.substr(0, digits.size() - 2), thousandSeparator));
    text.push_back('.');
    text.append(digits.substr(digits.size() - 2));
    return text;
}

} // namespace velmora
