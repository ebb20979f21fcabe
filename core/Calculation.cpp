// SPDX-License-Identifier: MIT
#include "Calculation.h"

#include "ExtendedAccumulator.h"
#include "FloatingPointModel.h"
#include "MathError.h"

#include <array>
#include <cfenv>

namespace velmora {

namespace {

// The status flags are read, never trapped: hardware traps would turn a math error into a
// signal the program cannot report. Only these three conditions are errors; underflow and
// inexact results are part of normal arithmetic. The flags are tested after every operation
// that can fail, so the error thrown is the one of the operation that failed and not of one
// that would have followed it (an overflowing weight times a zero rate would also be invalid).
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

// Operands are read and the result is stored through volatiles: the operation then happens
// between the flag tests around it, wherever the optimiser would rather put it.
double CheckedDivide(double dividend, double divisor) {
    const volatile double a = dividend;
    const volatile double b = divisor;
    const volatile double quotient = a / b;
    ThrowOnMathError();
    return quotient;
}

double CheckedMultiply(double factor, double otherFactor) {
    const volatile double a = factor;
    const volatile double b = otherFactor;
    const volatile double product = a * b;
    ThrowOnMathError();
    return product;
}

void CheckedAdd(TExtendedAccumulator& sum, double term) {
    sum.Add(term);
    ThrowOnMathError();
}

double CheckedRounded(const TExtendedAccumulator& sum) {
    const double rounded = sum.Rounded();
    ThrowOnMathError();
    return rounded;
}

} // namespace

TCalculationResult CalculateWeightedAverage(const TDebts& debts) {
    std::feclearexcept(FE_ALL_EXCEPT);

    TCalculationResult result;
    TExtendedAccumulator total;
    for (const TDebtRow& row : debts) {
        CheckedAdd(total, row.Balance);
    }
    result.Total = CheckedRounded(total);

    std::array<double, DebtCount> weightedRates{};
    if (result.Total != 0.0) {
        for (std::size_t n = 0; n < DebtCount; ++n) {
            const double weight = CheckedDivide(debts[n].Balance, result.Total);
            weightedRates[n] = CheckedMultiply(weight, debts[n].Rate);
        }
    }

    TExtendedAccumulator average;
    for (const double weightedRate : weightedRates) {
        CheckedAdd(average, weightedRate);
    }
    result.Average = CheckedRounded(average);
    return result;
}

} // namespace velmora
