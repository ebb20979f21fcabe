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

namespace {

// An integer count of 10^-decimals as text: the digits split where the point goes.
std::string ScaledText(const mpz_class& scaled, int decimals, const TNumberFormat& format) {
    std::string digits = mpz_class(abs(scaled)).get_str();
    const auto width = static_cast<std::size_t>(decimals) + 1;
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    const std::string_view all(digits);
    const std::size_t integerDigits = digits.size() - static_cast<std::size_t>(decimals);
    return DecimalText(sgn(scaled) < 0, all.substr(0, integerDigits), all.substr(integerDigits),
                       format);
}

} // namespace

std::string FormatFixed(const mpq_class& value, int decimals, const TNumberFormat& format) {
    return ScaledText(ScaledHalfAwayFromZero(value, decimals), decimals, format);
}

std::string FormatExactDecimal(const mpq_class& value, const TNumberFormat& format) {
    // A decimal's denominator divides a power of ten; anything else is cut where a number
    // text of the longest length would end.
    int decimals = 0;
    mpz_class power = 1;
    while (decimals < static_cast<int>(LongestDecimalText) &&
           mpz_divisible_p(power.get_mpz_t(), value.get_den_mpz_t()) == 0) {
        ++decimals;
        power *= 10;
    }
    return FormatFixed(value, decimals, format);
}

std::string FormatCents(const mpz_class& cents, const TNumberFormat& format) {
    // Whole cents need no rounding: only the point goes in, and a plan prints many of them.
    return ScaledText(cents, 2, format);
}

} // namespace velmora
