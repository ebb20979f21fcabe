// SPDX-License-Identifier: MIT
#include "formats/DecimalNumber.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace velmora {
namespace {

struct TAcceptedCase {
    std::string_view Name;
    std::string_view Text;
    std::string_view Digits;
    double Value;
};

constexpr TAcceptedCase AcceptedCases[] = {
    {"Integer", "2500", "2500", 2500.0},
    {"TrailingZerosKept", "12000.50", "12000.50", 12000.5},
    {"PlusSignDropped", "+7", "7", 7.0},
    {"LeadingZerosDropped", "007.5", "7.5", 7.5},
    {"BareFraction", ".5", "0.5", 0.5},
    {"PointWithoutFraction", "5.", "5", 5.0},
    {"Exponent", "1.5e3", "1500", 1500.0},
    {"NegativeExponent", "25E-3", "0.025", 0.025},
    {"NegativeZero", "-0.00", "0.00", 0.0},
    {"Blanks", "  42  ", "42", 42.0},
    {"Negative", "-1234.5", "-1234.5", -1234.5},
    {"ManyDigitsKept", "0.1000000000000000000001", "0.1000000000000000000001", 0.1},
};

class TDecimalNumberAcceptedTest : public ::testing::TestWithParam<TAcceptedCase> {};

TEST_P(TDecimalNumberAcceptedTest, KeepsTheDigitsAndTheNearestDouble) {
    const TAcceptedCase& testCase = GetParam();
    const std::optional<TDecimalNumber> number = ParseDecimalNumber(testCase.Text);
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(number->Digits, testCase.Digits);
    EXPECT_EQ(number->Value, testCase.Value);
    EXPECT_FALSE(std::signbit(number->Value) && number->Value == 0.0);
}

INSTANTIATE_TEST_SUITE_P(Forms, TDecimalNumberAcceptedTest, ::testing::ValuesIn(AcceptedCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(TDecimalNumberTest, BelowTheSmallestDoubleIsZeroWithEveryDigitKept) {
    const std::optional<TDecimalNumber> number = ParseDecimalNumber("1e-400");
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(number->Digits, "0." + std::string(399, '0') + "1");
    EXPECT_EQ(number->Value, 0.0);
}

struct TRefusedCase {
    std::string_view Name;
    std::string_view Text;
    std::string_view Reason; // a part of the reason given
};

// The forms people type into a spreadsheet that a machine number is not.
constexpr TRefusedCase RefusedCases[] = {
    {"DollarWithGrouping", "$1,000", "currency sign"},
    {"EuroAfter", "12 \u20AC", "currency sign"},
    {"Percent", "5%", "\"%\""},
    {"CommaDecimal", "1,5", "use \".\" as the decimal point"},
    {"BlankGrouping", "1 000", "\"1 000\""},
    {"Empty", "", "empty"},
    {"OnlyBlanks", "   ", "empty"},
    {"Word", "abc", "\"abc\""},
    {"Huge", "1e400", "larger than"},
    {"AboveFieldLimit", "1.75e308", "larger than"},
    {"NaN", "NaN", "finite"},
    {"Infinity", "-Infinity", "finite"},
    {"DoubleSign", "--1", "\"--1\""},
    {"LoneExponent", "1e", "\"1e\""},
    {"HexFloat", "0x1p3", "\"0x1p3\""},
    {"OnlyPoint", ".", "\".\""},
};

class TDecimalNumberRefusedTest : public ::testing::TestWithParam<TRefusedCase> {};

TEST_P(TDecimalNumberRefusedTest, SaysWhatWasFound) {
    const TRefusedCase& testCase = GetParam();
    TNumberRefusal refusal;
    EXPECT_FALSE(ParseDecimalNumber(testCase.Text, &refusal).has_value());
    EXPECT_NE(refusal.Reason.find(testCase.Reason), std::string::npos) << refusal.Reason;
}

INSTANTIATE_TEST_SUITE_P(Forms, TDecimalNumberRefusedTest, ::testing::ValuesIn(RefusedCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TPlainCase {
    std::string_view Name;
    double Value;
    std::string_view Text;
};

constexpr TPlainCase PlainCases[] = {
    {"ShortestThatReadsBack", 0.1 + 0.2, "0.30000000000000004"},
    {"NoExponentForLarge", 1e20, "100000000000000000000"},
    {"NoExponentForSmall", 1e-5, "0.00001"},
    {"NegativeZeroIsZero", -0.0, "0"},
    {"Negative", -1234.5, "-1234.5"},
};

class TPlainDecimalTest : public ::testing::TestWithParam<TPlainCase> {};

TEST_P(TPlainDecimalTest, IsTheShortestPlainText) {
    const TPlainCase& testCase = GetParam();
    EXPECT_EQ(PlainDecimal(testCase.Value), testCase.Text);
}

INSTANTIATE_TEST_SUITE_P(Values, TPlainDecimalTest, ::testing::ValuesIn(PlainCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
