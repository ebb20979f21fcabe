// SPDX-License-Identifier: MIT
#include "core/DecimalRounding.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora {
namespace {

// What a field shows of a value (rounded as written) and what a result label shows of the
// same value (rounded from its binary expansion): the same rounding, from different digits.
struct TRoundingCase {
    const char* Name;
    double Value;
    int Decimals;
    TDecimalDigits Written;
    TDecimalDigits Computed;
};

void PrintTo(const TRoundingCase& row, std::ostream* out) {
    *out << row.Name;
}

const TRoundingCase RoundingCases[] = {
    // The double nearest 1.005 is 1.00499999999999989...: written, it is 1.005.
    {"NearestDoubleBelowHalf", 1.005, 2, {"101", 1, false}, {"1", 1, false}},
    {"NearestDoubleBelowHalfCarries", 0.995, 2, {"1", 1, false}, {"99", 0, false}},
    {"NearestDoubleBelowHalfNegative", -2.675, 2, {"268", 1, true}, {"267", 1, true}},
    {"ExactHalfRoundsAwayFromZero", 5.0625, 3, {"5063", 1, false}, {"5063", 1, false}},
    {"NegativeHalfRoundsAway", -0.0005, 3, {"1", -2, true}, {"1", -2, true}},
    {"TinyNegativeIsUnsignedZero", -0.0004, 3, {}, {}},
    {"CarryOutOfTheFirstDigit", 9.9996, 3, {"1", 2, false}, {"1", 2, false}},
    {"Zero", 0.0, 2, {}, {}},
    {"WholeNumberKeepsItsExponent", 1000.0, 2, {"1", 4, false}, {"1", 4, false}},
};

class Rounding : public testing::TestWithParam<TRoundingCase> {};

void ExpectDigits(const TDecimalDigits& actual, const TDecimalDigits& expected) {
    EXPECT_EQ(actual.Digits, expected.Digits);
    EXPECT_EQ(actual.Exponent, expected.Exponent);
    EXPECT_EQ(actual.Negative, expected.Negative);
}

TEST_P(Rounding, OfAWrittenValue) {
    const TRoundingCase& row = GetParam();
    ExpectDigits(RoundWrittenValue(row.Value, row.Decimals), row.Written);
}

TEST_P(Rounding, OfAComputedValue) {
    const TRoundingCase& row = GetParam();
    constexpr int Precision = 15;
    ExpectDigits(RoundToDecimalDigits(row.Value, row.Decimals, Precision), row.Computed);
}

INSTANTIATE_TEST_SUITE_P(Values, Rounding, testing::ValuesIn(RoundingCases),
                         [](const testing::TestParamInfo<TRoundingCase>& row) {
                             return std::string(row.param.Name);
                         });

} // namespace
} // namespace velmora
