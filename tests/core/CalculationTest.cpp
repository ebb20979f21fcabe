// SPDX-License-Identifier: MIT
#include "core/Calculation.h"

#include "core/MathError.h"
#include "core/ResultText.h"

#include <array>
#include <bit>
#include <cfenv>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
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

void PrintTo(const TLabelCase& c, std::ostream* os) {
    *os << c.Name;
}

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
                         [](const auto& row) { return std::string(row.param.Name); });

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

// The bits of a double in hexadecimal, so a failure shows exactly which bits differ.
std::string Bits(double value) {
    std::array<char, 17> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(),
                                            std::bit_cast<std::uint64_t>(value), 16);
    EXPECT_EQ(error, std::errc());
    return std::string(text.data(), end);
}

// Each row's result depends on one rounding point alone: done another way at that point (and
// only there), the row's bits change; at every other point the row would not notice.
struct TRoundingCase {
    const char* Name;
    std::vector<TBalanceRate> Rows;
    const char* TotalBits;
    const char* AverageBits;
};

void PrintTo(const TRoundingCase& c, std::ostream* os) {
    *os << c.Name;
}

class CalculationRounding : public testing::TestWithParam<TRoundingCase> {};

TEST_P(CalculationRounding, GivesTheseBits) {
    const TCalculationResult result = CalculateWeightedAverage(Rows(GetParam().Rows));
    EXPECT_EQ(Bits(result.Total), GetParam().TotalBits);
    EXPECT_EQ(Bits(result.Average), GetParam().AverageBits);
}

const TRoundingCase RoundingCases[] = {
    // Summed in double, the total would be 7477614.7700000005.
    {"TotalSummedInExtendedPrecision",
     {{6684804.17, 1.2876}, {300866.99, 26.4}, {491943.61, 15.6415}},
     "415c865bb147ae14",
     "4009f05093bb684b"},
    // Divided by the extended sum instead of the stored total, the average would end in ...528.
    {"WeightsDivideByTheStoredTotal",
     {{815501.42, 23.3319}, {608356.05, 15.1463}},
     "4135b9f17851eb86",
     "4033d5a3a0191526"},
    // A weight kept in extended precision would give an average ending in ...655.
    {"EachWeightRoundedToDouble",
     {{512246.64, 4.2434}, {708360.42, 3.0773}, {268307.99, 27.3945}, {512562.24, 22.8478}},
     "413e8a454a3d70a4",
     "402765b5ce54d656"},
    // A weighted rate kept in extended precision would give an average ending in ...e75.
    {"EachWeightedRateRoundedToDouble",
     {{549116.13, 0.9233}, {145422.13, 29.9276}},
     "41253214851eb852",
     "401bfc1dffb83e74"},
    // Weighted rates summed in double would give an average ending in ...a05.
    {"AverageSummedInExtendedAndStoredOnce",
     {{970094.46, 14.6174}, {808359.19, 24.1312}, {929521.52, 19.9605}, {885606.76, 19.7428}},
     "414b6ab6f70a3d70",
     "40336713faec9a04"},
};
INSTANTIATE_TEST_SUITE_P(Cases, CalculationRounding, testing::ValuesIn(RoundingCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(Calculation, StaleStatusFlagsFromElsewhereAreNoError) {
    std::feraiseexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    EXPECT_NO_THROW(CalculateWeightedAverage(Rows({{1, 1}})));
}

// A caller between two steps (a reader parsing the next row, say) may raise any flag.
TEST(Calculation, FlagsRaisedBetweenStepsAreNoError) {
    TWeightedAverage calculation;
    calculation.AddBalance(1);
    std::feraiseexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    EXPECT_NO_THROW(calculation.Total());
    std::feraiseexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    EXPECT_NO_THROW(calculation.Weigh(1, 5));
    std::feraiseexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    EXPECT_EQ(calculation.Average(), 5.0);
}

// Any number of rows: more than ten take the same steps, and each row's share is kept.
TEST(Calculation, AnyNumberOfRowsInTwoPasses) {
    std::vector<TBalanceRate> rows;
    for (int n = 1; n <= 25; ++n) {
        rows.emplace_back(n * 100.0, n % 7);
    }
    TWeightedAverage calculation;
    long double balanceTimesRate = 0;
    for (const auto& [balance, rate] : rows) {
        calculation.AddBalance(balance);
        balanceTimesRate += static_cast<long double>(balance) * rate;
    }
    const double total = calculation.Total();
    EXPECT_EQ(total, 32500.0);
    double weights = 0;
    for (const auto& [balance, rate] : rows) {
        const TWeightedRow share = calculation.Weigh(balance, rate);
        EXPECT_EQ(share.Weight, balance / total);
        EXPECT_EQ(share.WeightedRate, share.Weight * rate);
        weights += share.Weight;
    }
    EXPECT_NEAR(weights, 1.0, 1e-12);
    EXPECT_NEAR(calculation.Average(), static_cast<double>(balanceTimesRate / total), 1e-12);

    // The first ten through the window's ten-row calculation give the same as the class.
    rows.resize(DebtCount);
    TWeightedAverage ten;
    for (const auto& [balance, rate] : rows) {
        ten.AddBalance(balance);
    }
    const TCalculationResult windowResult = CalculateWeightedAverage(Rows(rows));
    EXPECT_EQ(ten.Total(), windowResult.Total);
    for (const auto& [balance, rate] : rows) {
        ten.Weigh(balance, rate);
    }
    EXPECT_EQ(ten.Average(), windowResult.Average);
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

void PrintTo(const TErrorCase& c, std::ostream* os) {
    *os << c.Name;
}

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
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(MathErrorFamily, EveryKindIsAMathError) {
    static_assert(std::is_base_of_v<EMathError, EInvalidOp>);
    static_assert(std::is_base_of_v<EMathError, EZeroDivide>);
    static_assert(std::is_base_of_v<EMathError, EOverflow>);
    static_assert(std::is_base_of_v<EMathError, EUnderflow>);
    EXPECT_THROW(CalculateWeightedAverage(Rows({{1e308, 1}, {1e308, 1}})), EMathError);
}

} // namespace
} // namespace velmora
