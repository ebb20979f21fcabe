// SPDX-License-Identifier: MIT
#include "core/Calculation.h"

#include "core/ExtendedSum.h"
#include "core/MathError.h"
#include "core/NumberText.h"

#include <cfenv>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using TBalanceRate = std::pair<double, double>;

TDebts Rows(const std::vector<TBalanceRate>& pairs) {
    TDebts debts{};
    for (std::size_t n = 0; n < pairs.size(); ++n) {
        debts[n].Balance = pairs[n].first;
        debts[n].Rate = pairs[n].second;
    }
    return debts;
}

struct TLabelCase {
    const char* Name;
    std::vector<TBalanceRate> Rows;
    const char* Average;
    const char* Total;
};

class CalculatedLabels : public testing::TestWithParam<TLabelCase> {};

TEST_P(CalculatedLabels, UnitedStates) {
    const TCalculationResult result = CalculateWeightedAverage(Rows(GetParam().Rows));
    EXPECT_EQ(FormatAverageRate(result.Average, UnitedStatesSettings()), GetParam().Average);
    EXPECT_EQ(FormatTotalBalance(result.Total, UnitedStatesSettings()), GetParam().Total);
}

const TLabelCase LabelCases[] = {
    {"AllEmpty", {}, "0.000%", "$0.00"},
    {"TwoDebts", {{2500, 18.99}, {12000.50, 6.5}}, "8.653%", "$14,500.50"},
    {"SingleDebtKeepsItsRate", {{1234.5, 5.25}}, "5.250%", "$1,234.50"},
    {"BalancesCancelToZero", {{100, 7}, {-100, 3}}, "0.000%", "$0.00"},
    {"RateWithoutBalanceChangesNothing", {{1000, 10}, {0, 99}}, "10.000%", "$1,000.00"},
    {"BalanceWithoutRateLowersAverage", {{1000, 10}, {1000, 0}}, "5.000%", "$2,000.00"},
    {"NegativeTotal", {{-1234.5, 4}}, "4.000%", "($1,234.50)"},
    {"LastRowCounts",
     {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {1234567.891, 1}},
     "1.000%",
     "$1,234,567.89"},
    {"LargestFieldValues",
     {{9999999.99, 999.9999},
      {9999999.99, 999.9999},
      {9999999.99, 999.9999},
      {9999999.99, 999.9999},
      {9999999.99, 999.9999},
      {9999999.99, 999.9999},
      {9999999.99, 999.9999},
      {9999999.99, 999.9999},
      {9999999.99, 999.9999},
      {9999999.99, 999.9999}},
     "1000.000%",
     "$99,999,999.90"},
};
INSTANTIATE_TEST_SUITE_P(Cases, CalculatedLabels, testing::ValuesIn(LabelCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Calculation, TotalIsAccumulatedInExtendedPrecision) {
    // In double, 1E16 + 1 + 1 loses both ones; the 64-bit significand keeps them.
    const TCalculationResult result =
        CalculateWeightedAverage(Rows({{1e16, 0}, {1, 0}, {1, 0}, {-1e16, 0}}));
    EXPECT_EQ(result.Total, 2.0);
}

TEST(Calculation, ExtendedSumMayPassBeyondDoubleRangeOnTheWay) {
    const TCalculationResult result =
        CalculateWeightedAverage(Rows({{1.7e308, 1}, {1.7e308, 1}, {-1.7e308, 1}}));
    EXPECT_EQ(result.Total, 1.7e308);
    EXPECT_EQ(result.Average, 1.0);
}

TEST(Calculation, WeightsAndWeightedRatesAreRoundedToDouble) {
    const TDebts debts = Rows({{2500, 18.99}, {12000.50, 6.5}, {333.33, 1.1}});
    const double total = static_cast<double>(2500.0L + 12000.50L + 333.33L);
    TExtendedSum sum;
    for (const TDebtRow& row : debts) {
        const double weight = row.Balance / total;
        const double weightedRate = weight * row.Rate;
        sum.Add(weightedRate);
    }
    const double expected = sum.Rounded();
    const TCalculationResult result = CalculateWeightedAverage(debts);
    EXPECT_EQ(result.Total, total);
    EXPECT_EQ(result.Average, expected);
}

TEST(Calculation, StaleStatusFlagsFromElsewhereAreNoError) {
    std::feraiseexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    EXPECT_NO_THROW(CalculateWeightedAverage(Rows({{1, 1}})));
}

TEST(Calculation, UnderflowIsNoError) {
    const TCalculationResult result =
        CalculateWeightedAverage(Rows({{1e300, 1e-300}, {1e-300, 1e-300}}));
    EXPECT_EQ(result.Total, 1e300);
    EXPECT_GE(result.Average, 0.0);
}

struct TErrorCase {
    const char* Name;
    std::vector<TBalanceRate> Rows;
    enum class Kind { Overflow, InvalidOp } Expected;
};

class CalculationMathError : public testing::TestWithParam<TErrorCase> {};

TEST_P(CalculationMathError, IsThrownAsItsKind) {
    const TDebts debts = Rows(GetParam().Rows);
    if (GetParam().Expected == TErrorCase::Kind::Overflow) {
        EXPECT_THROW(CalculateWeightedAverage(debts), EOverflow);
    } else {
        EXPECT_THROW(CalculateWeightedAverage(debts), EInvalidOp);
    }
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

const TErrorCase ErrorCases[] = {
    {"TotalBeyondDoubleRange", {{1e308, 1}, {1e308, 1}}, TErrorCase::Kind::Overflow},
    {"WeightBeyondDoubleRange", {{1e300, 1}, {-1e300, 1}, {1e-300, 1}}, TErrorCase::Kind::Overflow},
    // The weight 1E310 overflows; multiplied by the rate 0 it would then also be invalid, but
    // the error is the overflow, where the calculation stopped.
    {"OverflowingWeightTimesRateZero",
     {{1e300, 0}, {-1e300, 0}, {1e-10, 0}},
     TErrorCase::Kind::Overflow},
    {"AverageBeyondDoubleRange", {{1, 1.7e308}, {1, 1.7e308}, {-1, 0}}, TErrorCase::Kind::Overflow},
    {"ZeroWeightTimesInfiniteRate", {{0, Infinity}, {5, 1}}, TErrorCase::Kind::InvalidOp},
};
INSTANTIATE_TEST_SUITE_P(Cases, CalculationMathError, testing::ValuesIn(ErrorCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(MathErrorFamily, EveryKindIsAMathError) {
    static_assert(std::is_base_of_v<EMathError, EInvalidOp>);
    static_assert(std::is_base_of_v<EMathError, EZeroDivide>);
    static_assert(std::is_base_of_v<EMathError, EOverflow>);
    static_assert(std::is_base_of_v<EMathError, EUnderflow>);
    EXPECT_THROW(CalculateWeightedAverage(Rows({{1e308, 1}, {1e308, 1}})), EMathError);
}

} // namespace
} // namespace velmora
