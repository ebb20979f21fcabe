// SPDX-License-Identifier: MIT
#pragma once

#include "DebtRow.h"

namespace velmora {

struct TCalculationResult {
    double Total = 0.0;   // currency units
    double Average = 0.0; // percent per year, weighted by balance
};

/// The total balance and the balance-weighted average rate of the ten rows.
///
/// Sums are accumulated in extended precision and rounded to double once when stored; each
/// weight and weighted rate is rounded to double. A total of exactly 0 gives an average of
/// 0 without dividing. Invalid operation, division by zero and overflow (also of rounding a
/// sum to double) throw the matching EMathError; underflow and inexact results do not.
TCalculationResult CalculateWeightedAverage(const TDebts& debts);

} // namespace velmora
