// SPDX-License-Identifier: MIT
#include "finance/ExactDecimal.h"

#include "finance/FinanceError.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora {
namespace {

struct TParseCase {
    const char* Name;
    const char* Text;
    long Numerator;
    long Denominator;
};

void PrintTo(const TParseCase& c, std::ostream* os) {
    *os << c.Name;
}

class ExactDecimalParse : public testing::TestWithParam<TParseCase> {};

TEST_P(ExactDecimalParse, GivesTheExactRational) {
    const mpq_class expected(GetParam().Numerator,
                             static_cast<unsigned long>(GetParam().Denominator));
    EXPECT_EQ(ParseExactDecimal(GetParam().Text), expected) << GetParam().Text;
}

const TParseCase ParseCases[] = {
    {"Integer", "1234", 1234, 1},
    {"OneDecimal", "1234.5", 2469, 2},
    {"Negative", "-3", -3, 1},
    {"Eighth", "0.125", 1, 8},
    {"PlusSign", "+7.625", 61, 8},
    {"TrailingZeros", "2.500", 5, 2},
    {"LeadingZeros", "007.10", 71, 10},
    {"NegativeFraction", "-0.05", -1, 20},
    {"Zero", "0", 0, 1},
    {"NegativeZero", "-0.0", 0, 1},
    {"TenthIsExact", "0.1", 1, 10},
};

INSTANTIATE_TEST_SUITE_P(Cases, ExactDecimalParse, testing::ValuesIn(ParseCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TRefusalCase {
    const char* Name;
    const char* Text;
    std::size_t Position;
};

void PrintTo(const TRefusalCase& c, std::ostream* os) {
    *os << c.Name;
}

class ExactDecimalRefusal : public testing::TestWithParam<TRefusalCase> {};

TEST_P(ExactDecimalRefusal, NamesTheFirstWrongCharacter) {
    try {
        ParseExactDecimal(GetParam().Text);
        FAIL() << "accepted \"" << GetParam().Text << "\"";
    } catch (const EDecimalSyntax& error) {
        EXPECT_EQ(error.Position, GetParam().Position) << error.what();
        EXPECT_NE(std::string(error.what()), "");
    }
}

const TRefusalCase RefusalCases[] = {
    {"Empty", "", 0},
    {"SignOnly", "-", 1},
    {"Grouping", "1,000", 1},
    {"Currency", "$1000", 0},
    {"Percent", "5%", 1},
    {"CommaDecimal", "5,25", 1},
    {"Exponent", "1e5", 1},
    {"LeadingBlank", " 5", 0},
    {"TrailingBlank", "5 ", 1},
    {"PointWithoutFraction", "5.", 2},
    {"PointWithoutInteger", ".5", 0},
    {"TwoPoints", "1.2.3", 3},
    {"NaN", "NaN", 0},
    {"Infinity", "-Infinity", 1},
    {"TwoSigns", "--5", 1},
    {"TooLong", "12345678901234567890123456789012345678901234567890123456789012345", 64},
};

INSTANTIATE_TEST_SUITE_P(Cases, ExactDecimalRefusal, testing::ValuesIn(RefusalCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TFormatCase {
    const char* Name;
    const char* Value;
    int Decimals;
    const char* Separator;
    const char* Text;
};

void PrintTo(const TFormatCase& c, std::ostream* os) {
    *os << c.Name;
}

class ExactDecimalFormat : public testing::TestWithParam<TFormatCase> {};

TEST_P(ExactDecimalFormat, RoundsHalvesAwayFromZero) {
    const TFormatCase& c = GetParam();
    EXPECT_EQ(FormatFixed(ParseExactDecimal(c.Value), c.Decimals, TNumberFormat{".", c.Separator}),
              c.Text);
}

const TFormatCase FormatCases[] = {
    {"HalfCentUp", "2615.625", 2, ",", "2,615.63"},
    {"HalfCentNegativeAway", "-2615.625", 2, ",", "-2,615.63"},
    {"BelowHalfDown", "780.0324999", 2, "", "780.03"},
    {"SixDecimals", "3.2090909090", 6, "", "3.209091"},
    {"PadsDecimals", "5", 3, "", "5.000"},
    {"SmallNegativeLosesSign", "-0.004", 2, "", "0.00"},
    {"LeadingZero", "0.5", 2, "", "0.50"},
    {"CarryIntoNewDigit", "999999.995", 2, ",", "1,000,000.00"},
    {"NoDecimals", "2.5", 0, "", "3"},
    {"GroupsOfThree", "1234567.891", 2, " ", "1 234 567.89"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ExactDecimalFormat, testing::ValuesIn(FormatCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(ExactDecimalText, KeepsEveryTypedDecimalAndNoMore) {
    for (const char* text : {"24.99", "7", "-0.125", "18.9999", "0.000001"}) {
        EXPECT_EQ(FormatExactDecimal(ParseExactDecimal(text)), text);
    }
    EXPECT_EQ(FormatExactDecimal(ParseExactDecimal("6.50")), "6.5");
}

} // namespace
} // namespace velmora
