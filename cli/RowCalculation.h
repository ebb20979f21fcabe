// SPDX-License-Identifier: MIT
#pragma once

#include "InputRow.h"
#include "core/Calculation.h"

#include <span>

namespace velmora {

/// A row's balance and rate as the window's numeric fields hand them to the calculation:
/// rounded to the cents and the four rate decimals the fields show (see FieldValue).
struct TFieldNumbers {
    double Balance = 0.0;
    double Rate = 0.0;
};

TFieldNumbers FieldNumbersOf(const TInputRow& row);

/// The window's calculation over any number of rows in order. Throws EMathError.
TCalculationResult CalculateRows(std::span<const TFieldNumbers> rows);

/// A row's yearly interest: balance × rate / 100. Throws EOverflow when it is beyond the
/// doubles.
double AnnualInterest(const TFieldNumbers& row);

} // namespace velmora
