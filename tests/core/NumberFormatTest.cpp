// SPDX-License-Identifier: MIT
#include "core/NumberFormat.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora {
namespace {

const TNumberFormat Machine = MachineNumberFormat();
const TNumberFormat UnitedStates = PersonNumberFormat(UnitedStatesSettings());
const TNumberFormat German{",", "."};
// The narrow no-break space French settings group with: three bytes a separator.
const TNumberFormat French{",", "\u202F"};

// A double written with a fixed number of decimals, the rows report's table.
struct TFixedCase {
    const char* Name;
    double Value;
    int Decimals;
    const TNumberFormat* Format;
    const char* Text;
};

void PrintTo(const TFixedCase& row, std::ostream* out) {
    *out << row.Name;
}

const TFixedCase FixedCases[] = {
    {"MachineHasNoGrouping", 1234567.891, 2, &Machine, "1234567.89"},
    {"UnitedStatesGroupsByThrees", 1234567.891, 2, &UnitedStates, "1,234,567.89"},
    {"GermanSwapsTheSeparators", 1234567.891, 2, &German, "1.234.567,89"},
    {"MultiByteSeparator", 1234.5, 2, &French, "1\u202F234,50"},
    {"ThreeDigitsTakeNoSeparator", 999.994, 2, &UnitedStates, "999.99"},
    {"FourDigitsTakeOne", 1000.0, 0, &UnitedStates, "1,000"},
    {"NoDecimalsNoSeparator", 2.5, 0, &German, "2"},
    // The double nearest 0.125 is exact: a tie, and the exact binary value goes to even.
    {"TieOfTheBinaryValueToEven", 0.125, 2, &Machine, "0.12"},
    // The double nearest 2.675 lies below it.
    {"BinaryValueBelowTheTie", 2.675, 2, &Machine, "2.67"},
    {"NegativeGrouped", -12000.5, 2, &German, "-12.000,50"},
    {"NegativeRoundingToZeroHasNoSign", -0.004, 2, &UnitedStates, "0.00"},
    {"NegativeZeroHasNoSign", -0.0, 4, &Machine, "0.0000"},
    {"BelowOneKeepsItsZero", 0.002001, 6, &German, "0,002001"},
};

class FixedNumberText : public testing::TestWithParam<TFixedCase> {};

TEST_P(FixedNumberText, WritesTheDigitsInTheFormat) {
    const TFixedCase& row = GetParam();
    EXPECT_EQ(FixedText(row.Value, row.Decimals, *row.Format), row.Text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedNumberText, testing::ValuesIn(FixedCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Digits already rounded elsewhere (exact arithmetic, a field's digits), joined in a format.
struct TJoinCase {
    const char* Name;
    bool Negative;
    const char* Integer;
    const char* Fraction;
    const TNumberFormat* Format;
    const char* Text;
};

void PrintTo(const TJoinCase& row, std::ostream* out) {
    *out << row.Name;
}

const TJoinCase JoinCases[] = {
    {"Money", false, "1500", "00", &UnitedStates, "1,500.00"},
    {"NoIntegerDigitsIsZero", false, "", "50", &German, "0,50"},
    {"NoFractionNoSeparator", true, "7", "", &German, "-7"},
    {"SixDigitsTwoGroups", false, "123456", "125", &French, "123\u202F456,125"},
    {"MachineLeavesTheDigits", true, "1234567", "8", &Machine, "-1234567.8"},
};

class JoinedNumberText : public testing::TestWithParam<TJoinCase> {};

TEST_P(JoinedNumberText, PutsSignGroupsAndSeparator) {
    const TJoinCase& row = GetParam();
    EXPECT_EQ(DecimalText(row.Negative, row.Integer, row.Fraction, *row.Format), row.Text);
}

INSTANTIATE_TEST_SUITE_P(Cases, JoinedNumberText, testing::ValuesIn(JoinCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(NumberFormats, ThePersonsTakesTheRegionalSeparators) {
    TRegionalSettings settings;
    settings.DecimalSeparator = ",";
    settings.ThousandSeparator = "\u2019";
    EXPECT_EQ(PersonNumberFormat(settings), (TNumberFormat{",", "\u2019"}));
}

TEST(NumberFormats, TheMachinesIsAPointWithoutGrouping) {
    EXPECT_EQ(MachineNumberFormat(), (TNumberFormat{".", ""}));
}

TEST(NumberFormats, RoundedDigitsKeepTheirSignAndPadding) {
    const TDecimalDigits digits = RoundToDecimalDigits(-1234.5, 2, 15);
    EXPECT_EQ(FixedText(digits, 3, UnitedStates), "-1,234.500");
    EXPECT_EQ(FixedText(TDecimalDigits{}, 2, German), "0,00");
}

} // namespace
} // namespace velmora
