// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

namespace velmora {

/// The level monthly payment that repays `principal` in `months` payments at `ratePercent` a
/// year, P = L·i / (1 − (1 + i)^−n) with i = rate / 1200 (L / n at 0 %), computed exactly and
/// rounded to cents, halves away from zero. Needs months ≥ 1 and a rate of 0 or more.
mpz_class LevelMonthlyPaymentCents(const mpq_class& principal, const mpq_class& ratePercent,
                                   int months);

} // namespace velmora
