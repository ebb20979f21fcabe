// SPDX-License-Identifier: MIT
#include "Calculation.h"

#include "FloatingPointModel.h"
#include "MathError.h"

#include <algorithm>
#include <array>
#include <cfenv>
#include <cmath>

namespace velmora {

namespace {

// The status flags are read, never trapped: hardware traps would turn a math error into a
// signal the program cannot report. Only these three conditions are errors; underflow and
// inexact results are part of normal arithmetic. The flags are tested after every operation
// that can fail, so the error thrown is the one of the operation that failed and not of one
// that would have followed it (an overflowing weight times a zero rate would also be invalid).
constexpr int ErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Before each operation: an error flag still raised was raised by someone else (the caller,
// between two steps), so it is cleared rather than blamed on the operation. Testing first
// keeps the common case cheap: clearing costs several times more than testing.
void ClearStaleErrorFlags() {
    if (std::fetestexcept(ErrorFlags) != 0) {
        std::feclearexcept(FE_ALL_EXCEPT);
    }
}

void ThrowOnMathError() {
    const int raised = std::fetestexcept(ErrorFlags);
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
    ClearStaleErrorFlags();
    const volatile double a = dividend;
    const volatile double b = divisor;
    const volatile double quotient = a / b;
    ThrowOnMathError();
    return quotient;
}

double CheckedMultiply(double factor, double otherFactor) {
    ClearStaleErrorFlags();
    const volatile double a = factor;
    const volatile double b = otherFactor;
    const volatile double product = a * b;
    ThrowOnMathError();
    return product;
}

void CheckedAdd(TExtendedAccumulator& sum, double term) {
    ClearStaleErrorFlags();
    sum.Add(term);
    ThrowOnMathError();
}

double CheckedRounded(const TExtendedAccumulator& sum) {
    ClearStaleErrorFlags();
    const double rounded = sum.Rounded();
    ThrowOnMathError();
    return rounded;
}

} // namespace

void TWeightedAverage::AddBalance(double balance) {
    CheckedAdd(m_total, balance);
}

double TWeightedAverage::Total() {
    m_roundedTotal = CheckedRounded(m_total);
    return m_roundedTotal;
}

TWeightedRow TWeightedAverage::Weigh(double balance, double rate) {
    TWeightedRow row;
    if (m_roundedTotal != 0.0) {
        row.Weight = CheckedDivide(balance, m_roundedTotal);
        row.WeightedRate = CheckedMultiply(row.Weight, rate);
    }
    CheckedAdd(m_average, row.WeightedRate);
    return row;
}

double TWeightedAverage::Average() const {
    return CheckedRounded(m_average);
}

TCalculationResult CalculateWeightedAverage(std::span<const TRowNumbers> rows,
                                            std::span<TWeightedRow> shares) {
    TWeightedAverage calculation;
    for (const TRowNumbers& row : rows) {
        calculation.AddBalance(row.Balance);
    }
    TCalculationResult result;
    result.Total = calculation.Total();
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const TWeightedRow share = calculation.Weigh(rows[n].Balance, rows[n].Rate);
        if (n < shares.size()) {
            shares[n] = share;
        }
    }
    result.Average = calculation.Average();
    return result;
}

TCalculationResult CalculateWeightedAverage(const TDebts& debts) {
    std::array<TRowNumbers, DebtCount> rows{};
    std::transform(debts.begin(), debts.end(), rows.begin(), [](const TDebtRow& row) {
        return TRowNumbers{row.Balance, row.Rate};
    });
    return CalculateWeightedAverage(rows);
}

double AnnualInterest(const TRowNumbers& row) {
    const double interest = row.Balance * row.Rate / 100.0;
    if (!std::isfinite(interest)) {
        throw EOverflow();
    }
    return interest;
}

} // namespace velmora
