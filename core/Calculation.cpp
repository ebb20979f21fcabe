// SPDX-License-Identifier: MIT
#include "Calculation.h"

#include "MathError.h"

#include <array>
#include <cfenv>

namespace velmora {

namespace {

// The status flags are read, never trapped: hardware traps would turn a math error into a
// signal the program cannot report. Only these three conditions are errors; underflow and
// inexact results are part of normal arithmetic.
void ThrowOnMathError() {
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if ((raised & FE_INVALID) != 0) {
        throw EInvalidOp();
    }
    if ((raised & FE_DIVBYZERO) != 0) {
        throw EZeroDivide();
    }
    if ((raised & FE_OVERFLOW) != 0) {
        throw EOverflow();
    }
}

// Stores through a volatile so the compiler neither keeps the extended value in a register
// past the rounding nor moves the arithmetic after the flag test.
double StoreAsDouble(long double value) {
    volatile double stored = static_cast<double>(value);
    return stored;
}

} // namespace

TCalculationResult CalculateWeightedAverage(const TDebts& debts) {
    std::feclearexcept(FE_ALL_EXCEPT);

    long double totalSum = 0.0L;
    for (const TDebtRow& row : debts) {
        totalSum += row.Balance;
    }
    TCalculationResult result;
    result.Total = StoreAsDouble(totalSum);
    ThrowOnMathError();

    std::array<double, DebtCount> weightedRates{};
    if (result.Total != 0.0) {
        for (std::size_t n = 0; n < DebtCount; ++n) {
            volatile double weight = debts[n].Balance / result.Total;
            volatile double weightedRate = weight * debts[n].Rate;
            weightedRates[n] = weightedRate;
        }
        ThrowOnMathError();
    }

    long double averageSum = 0.0L;
    for (const double weightedRate : weightedRates) {
        averageSum += weightedRate;
    }
    result.Average = StoreAsDouble(averageSum);
    ThrowOnMathError();
    return result;
}

} // namespace velmora
