// SPDX-License-Identifier: MIT
#pragma once

#include "DebtRow.h"
#include "ExtendedAccumulator.h"

#include <span>

namespace velmora {

struct TCalculationResult {
    double Total = 0.0;   // currency units
    double Average = 0.0; // percent per year, weighted by balance
};

/// One row's share of the average.
struct TWeightedRow {
    double Weight = 0.0;       // the row's balance / the total; 0 when the total is 0
    double WeightedRate = 0.0; // weight × rate, percent per year
};

/// The balance-weighted average rate of any number of rows, in two passes over them in the
/// same order: every balance first, then every balance with its rate.
///
/// Sums are accumulated in extended precision and rounded to double once when stored; each
/// weight and weighted rate is rounded to double. A total of exactly 0 gives weights of 0 and
/// an average of 0 without dividing. Invalid operation, division by zero and overflow (also
/// of rounding a sum to double) throw the matching EMathError; underflow and inexact results
/// do not. Each step clears error flags left raised before it, so whatever the caller computed
/// between two steps cannot be blamed on the calculation.
class TWeightedAverage {
public:
    /// First pass: one row's balance.
    void AddBalance(double balance);

    /// Ends the first pass: the total, rounded to double once.
    double Total();

    /// Second pass: the row's weight and weighted rate, added to the average.
    TWeightedRow Weigh(double balance, double rate);

    /// Ends the second pass: the sum of the weighted rates, rounded to double once.
    double Average() const;

private:
    TExtendedAccumulator m_total;
    TExtendedAccumulator m_average;
    double m_roundedTotal = 0.0;
};

/// The total balance and the balance-weighted average rate of any number of rows in order,
/// with each row's share put into `shares` when it is given (as long as `rows`). Throws
/// EMathError.
TCalculationResult CalculateWeightedAverage(std::span<const TRowNumbers> rows,
                                            std::span<TWeightedRow> shares = {});

/// The same for the window's ten rows.
TCalculationResult CalculateWeightedAverage(const TDebts& debts);

/// A row's yearly interest: balance × rate / 100. Throws EOverflow when it is beyond the
/// doubles.
double AnnualInterest(const TRowNumbers& row);

} // namespace velmora
