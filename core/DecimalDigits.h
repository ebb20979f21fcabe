// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace velmora {

/// A finite double as decimal digits: |value| = 0.Digits × 10^Exponent.
struct TDecimalDigits {
    std::string Digits; // significant digits without trailing zeros; empty for zero
    int Exponent = 0;
    bool Negative = false; // never set for zero: there is no "-0.000"
};

/// Rounds like a desk calculator: the exact binary value is first taken to 18 significant
/// digits (ties to even), then cut to at most `decimals` places after the point and at most
/// `precision` significant digits, whichever keeps fewer; a first dropped digit of 5 or
/// more rounds away from zero.
TDecimalDigits RoundToDecimalDigits(double value, int decimals, int precision);

} // namespace velmora
