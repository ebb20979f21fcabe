// SPDX-License-Identifier: MIT
#include "core/ResultText.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora {
namespace {

TRegionalSettings EuroSettings() {
    return TRegionalSettings{"€", 3, 8, ".", ","};
}

struct TTextCase {
    const char* Name;
    double Value;
    const char* Expected;
};

void PrintTo(const TTextCase& c, std::ostream* os) {
    *os << c.Name;
}

std::string CaseName(const testing::TestParamInfo<TTextCase>& info) {
    return info.param.Name;
}

class AverageRateText : public testing::TestWithParam<TTextCase> {};

TEST_P(AverageRateText, UnitedStates) {
    EXPECT_EQ(FormatAverageRate(GetParam().Value, UnitedStatesSettings()), GetParam().Expected);
}

constexpr TTextCase AverageCases[] = {
    {"Zero", 0.0, "0.000%"},
    {"NegativeZero", -0.0, "0.000%"},
    {"Padded", 5.25, "5.250%"},
    {"HalfRoundsAwayFromZero", 5.0625, "5.063%"},
    {"TinyNegativeIsZero", -0.0004, "0.000%"},
    {"NegativeHalfRoundsAway", -0.0005, "-0.001%"},
    {"CarryOutOfFirstDigit", 9.9996, "10.000%"},
    {"Negative", -5.25, "-5.250%"},
    {"BelowOne", 0.125, "0.125%"},
    {"NoGrouping", 12345.5, "12345.500%"},
    {"FifteenDigitsCut", 123456789012345.678, "123456789012346.000%"},
    {"CarryIntoSixteenDigits", 999999999999999.9, "1E015%"},
    {"Scientific", 1.5e20, "1.5E020%"},
    {"ScientificNegative", -1.5e20, "-1.5E020%"},
    {"ScientificManyDigits", 1.234567890123456789e25, "1.23456789012346E025%"},
    {"Underflow", 1e-300, "0.000%"},
};
INSTANTIATE_TEST_SUITE_P(Cases, AverageRateText, testing::ValuesIn(AverageCases), CaseName);

class TotalBalanceText : public testing::TestWithParam<TTextCase> {};

TEST_P(TotalBalanceText, UnitedStates) {
    EXPECT_EQ(FormatTotalBalance(GetParam().Value, UnitedStatesSettings()), GetParam().Expected);
}

constexpr TTextCase TotalCases[] = {
    {"Zero", 0.0, "$0.00"},
    {"TwoDebts", 14500.5, "$14,500.50"},
    {"Grouped", 1234.5, "$1,234.50"},
    {"NegativeInParentheses", -1234.5, "($1,234.50)"},
    {"Millions", 1234567.891, "$1,234,567.89"},
    {"CarryAcrossGroups", 999.999, "$1,000.00"},
    {"HalfCentRoundsUp", 0.005, "$0.01"},
    // A computed total is rounded from its binary value, which lies a little below 1.005.
    {"NearestDoubleBelowHalfCentRoundsDown", 1.005, "$1.00"},
    {"NegativeBelowHalfCentIsPositiveZero", -0.004, "$0.00"},
    {"LongDecimalExpansionRoundsOnEighteenDigits", 123456789012.345, "$123,456,789,012.35"},
    {"FifteenIntegerDigits", 123456789012345.0, "$123,456,789,012,345.00"},
    {"ScientificWithoutSymbol", 1e16, "1E16"},
    {"ScientificNegative", -1e16, "-1E16"},
    {"SixteenIntegerDigitsAreScientific", 1e15, "1E15"},
};
INSTANTIATE_TEST_SUITE_P(Cases, TotalBalanceText, testing::ValuesIn(TotalCases), CaseName);

struct TPatternCase {
    int Format;
    const char* Expected;
};

TEST(TotalBalanceText, EveryNegativeFormat) {
    constexpr TPatternCase Cases[] = {
        {0, "($1,234.50)"},   {1, "-$1,234.50"},    {2, "$-1,234.50"},    {3, "$1,234.50-"},
        {4, "(1,234.50$)"},   {5, "-1,234.50$"},    {6, "1,234.50-$"},    {7, "1,234.50$-"},
        {8, "-1,234.50 $"},   {9, "-$ 1,234.50"},   {10, "1,234.50 $-"},  {11, "$ 1,234.50-"},
        {12, "$ -1,234.50"},  {13, "1,234.50- $"},  {14, "($ 1,234.50)"}, {15, "(1,234.50 $)"},
        {16, "(1,234.50 $)"}, {99, "(1,234.50 $)"},
    };
    for (const TPatternCase& c : Cases) {
        SCOPED_TRACE(c.Format);
        TRegionalSettings settings = UnitedStatesSettings();
        settings.NegativeCurrencyFormat = c.Format;
        EXPECT_EQ(FormatTotalBalance(-1234.5, settings), c.Expected);
    }
}

TEST(TotalBalanceText, EveryPositiveFormat) {
    constexpr TPatternCase Cases[] = {
        {0, "$1,234.50"}, {1, "1,234.50$"}, {2, "$ 1,234.50"}, {3, "1,234.50 $"}, {4, "1,234.50 $"},
    };
    for (const TPatternCase& c : Cases) {
        SCOPED_TRACE(c.Format);
        TRegionalSettings settings = UnitedStatesSettings();
        settings.PositiveCurrencyFormat = c.Format;
        EXPECT_EQ(FormatTotalBalance(1234.5, settings), c.Expected);
    }
}

TEST(RegionalText, EuroSettingsPlaceSymbolAfterAndSwapSeparators) {
    EXPECT_EQ(FormatTotalBalance(1234.5, EuroSettings()), "1.234,50 €");
    EXPECT_EQ(FormatTotalBalance(-1234.5, EuroSettings()), "-1.234,50 €");
    EXPECT_EQ(FormatAverageRate(5.25, EuroSettings()), "5,250%");
    EXPECT_EQ(FormatAverageRate(1.5e20, EuroSettings()), "1,5E020%");
}

TEST(RegionalText, EmptySeparatorsAreLeftOut) {
    TRegionalSettings settings = UnitedStatesSettings();
    settings.ThousandSeparator.clear();
    EXPECT_EQ(FormatTotalBalance(1234.5, settings), "$1234.50");
    settings.DecimalSeparator.clear();
    EXPECT_EQ(FormatAverageRate(5.25, settings), "5250%");
}

TEST(RegionalText, MultiCharacterSeparatorsAndSymbols) {
    const TRegionalSettings settings{"CHF", 2, 12, "\u202f", "."};
    EXPECT_EQ(FormatTotalBalance(1234567.5, settings), "CHF 1\u202f234\u202f567.50");
    EXPECT_EQ(FormatTotalBalance(-1.5, settings), "CHF -1.50");
}

} // namespace
} // namespace velmora
