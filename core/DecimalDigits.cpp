// SPDX-License-Identifier: MIT
#include "DecimalDigits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace velmora {

namespace {

// The exact binary value is first taken to this many significant digits, so that a value
// such as 5.0625 (exact) or 0.1 + 0.2 (0.30000000000000004...) rounds as a person expects.
constexpr int FirstStageDigits = 18;

// |value| as 18 significant digits and the exponent E of 0.d1d2... × 10^E.
TDecimalDigits EighteenDigits(double magnitude) {
    std::array<char, 64> buffer{};
    // Scientific with 17 fractional digits is 18 significant digits, correctly rounded with
    // ties to even on the exact binary value; std::to_chars ignores the C locale.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                         std::chars_format::scientific, FirstStageDigits - 1);
    (void)ec; // cannot fail: the buffer holds the longest such text

    TDecimalDigits result;
    const char* p = buffer.data();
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

} // namespace

TDecimalDigits RoundToDecimalDigits(double value, int decimals, int precision) {
    if (value == 0.0 || !std::isfinite(value)) {
        return {};
    }
    TDecimalDigits digits = EighteenDigits(std::fabs(value));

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

} // namespace velmora
