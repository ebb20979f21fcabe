// SPDX-License-Identifier: MIT
#include "DecimalRounding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

namespace velmora {

namespace {

// The exact binary value is first taken to this many significant digits, so that a value
// such as 5.0625 (exact) or 0.1 + 0.2 (0.30000000000000004...) rounds as a person expects.
constexpr int FirstStageDigits = 18;

// |value| in scientific notation (`digits` significant digits, or the shortest that reads
// back) as the digit string and the exponent E of 0.d1d2... × 10^E. std::to_chars ignores
// the C locale and rounds the exact binary value with ties to even.
TDecimalDigits ScientificDigits(double magnitude, std::optional<int> digits) {
    std::array<char, 64> buffer{};
    char* const first = buffer.data();
    char* const last = buffer.data() + buffer.size();
    const std::to_chars_result written =
        digits ? std::to_chars(first, last, magnitude, std::chars_format::scientific, *digits - 1)
               : std::to_chars(first, last, magnitude, std::chars_format::scientific);
    // Cannot fail: the buffer holds the longest such text.
    const char* const end = written.ptr;

    TDecimalDigits result;
    const char* p = first;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') {
            result.Digits.push_back(*p);
        }
    }
    int exponent10 = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent10);
    result.Exponent = exponent10 + 1;
    return result;
}

TDecimalDigits RoundHalfAwayFromZero(double value, TDecimalDigits digits, int decimals,
                                     int precision) {
    const int keep = std::min(digits.Exponent + decimals, precision);
    if (keep < 0) {
        return {}; // even the first digit lies two or more places beyond the cut
    }
    if (keep < static_cast<int>(digits.Digits.size())) {
        const bool roundUp = digits.Digits[static_cast<std::size_t>(keep)] >= '5';
        digits.Digits.resize(static_cast<std::size_t>(keep));
        if (roundUp) {
            auto it = digits.Digits.rbegin();
            for (; it != digits.Digits.rend() && *it == '9'; ++it) {
                *it = '0';
            }
            if (it == digits.Digits.rend()) {
                // Carry out of the first digit (or nothing kept at all): 9.9996 -> 10.000.
                digits.Digits.assign(1, '1');
                ++digits.Exponent;
            } else {
                ++*it;
            }
        }
    }
    while (!digits.Digits.empty() && digits.Digits.back() == '0') {
        digits.Digits.pop_back();
    }
    if (digits.Digits.empty()) {
        return {};
    }
    digits.Negative = std::signbit(value);
    return digits;
}

} // namespace

TDecimalDigits RoundToDecimalDigits(double value, int decimals, int precision) {
    if (value == 0.0 || !std::isfinite(value)) {
        return {};
    }
    return RoundHalfAwayFromZero(value, ScientificDigits(std::fabs(value), FirstStageDigits),
                                 decimals, precision);
}

TDecimalDigits RoundWrittenValue(double value, int decimals) {
    if (value == 0.0 || !std::isfinite(value)) {
        return {};
    }
    // No limit on significant digits: a field shows every integer digit of what it holds.
    return RoundHalfAwayFromZero(value, ScientificDigits(std::fabs(value), std::nullopt), decimals,
                                 INT_MAX);
}

} // namespace velmora
