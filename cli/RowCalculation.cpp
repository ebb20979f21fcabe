// SPDX-License-Identifier: MIT
#include "RowCalculation.h"

#include "core/FieldValue.h"
#include "core/MathError.h"

#include <cmath>

namespace velmora {

TFieldNumbers FieldNumbersOf(const TInputRow& row) {
    return {FieldValue(row.Balance.Value, BalanceMask), FieldValue(row.Rate.Value, RateMask)};
}

TCalculationResult CalculateRows(std::span<const TFieldNumbers> rows) {
    TWeightedAverage calculation;
    for (const TFieldNumbers& row : rows) {
        calculation.AddBalance(row.Balance);
    }
    TCalculationResult result;
    result.Total = calculation.Total();
    for (const TFieldNumbers& row : rows) {
        calculation.Weigh(row.Balance, row.Rate);
    }
    result.Average = calculation.Average();
    return result;
}

double AnnualInterest(const TFieldNumbers& row) {
    const double interest = row.Balance * row.Rate / 100.0;
    if (!std::isfinite(interest)) {
        throw EOverflow();
    }
    return interest;
}

} // namespace velmora
