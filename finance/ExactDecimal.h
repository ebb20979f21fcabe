// SPDX-License-Identifier: MIT
#pragma once

#include "core/NumberFormat.h"

#include <gmpxx.h>
#include <string>
#include <string_view>

namespace velmora {

/// The longest number text read: longer text is refused rather than carried through every
/// product and power as thousands of digits.
inline constexpr std::size_t LongestDecimalText = 64;

/// Reads a plain ASCII decimal ("1234.5", "-3", "+0.125") into the exact rational it names:
/// an optional sign, at least one digit, and optionally a point followed by at least one
/// digit. No grouping, no exponent, no blanks. Throws EDecimalSyntax naming what was expected.
mpq_class ParseExactDecimal(std::string_view text);

/// value × 10^decimals rounded to an integer, halves away from zero.
mpz_class ScaledHalfAwayFromZero(const mpq_class& value, int decimals);

/// value with exactly `decimals` places ("-0.50"), rounded halves away from zero, written in
/// `format` (by default the machine's: "." and no grouping). A value that rounds to zero has
/// no sign.
std::string FormatFixed(const mpq_class& value, int decimals,
                        const TNumberFormat& format = MachineNumberFormat());

/// A value read by ParseExactDecimal with as many places as it needs and no more ("24.99",
/// "7", "-0.125").
std::string FormatExactDecimal(const mpq_class& value,
                               const TNumberFormat& format = MachineNumberFormat());

/// An integer count of hundredths as money text: FormatFixed(cents / 100, 2, format).
std::string FormatCents(const mpz_class& cents,
                        const TNumberFormat& format = MachineNumberFormat());

} // namespace velmora
