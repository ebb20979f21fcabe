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

// Both roundings below cut the digits to at most `decimals` places after the point (and at
// most `precision` significant digits, whichever keeps fewer) and round a first dropped digit
// of 5 or more away from zero. They differ in the digits they start from.

/// For a computed value (the result labels, the values file): the exact binary value is
/// first taken to 18 significant digits (ties to even), like a desk calculator. The double
/// nearest 1.005 lies a little below it and rounds to 1.00.
TDecimalDigits RoundToDecimalDigits(double value, int decimals, int precision);

/// For a value a numeric field holds: the shortest decimal text that reads back as `value`,
/// the number as it was typed or stored. 1.005 rounds to 1.01, as the person who wrote it
/// expects.
TDecimalDigits RoundWrittenValue(double value, int decimals);

} // namespace velmora
