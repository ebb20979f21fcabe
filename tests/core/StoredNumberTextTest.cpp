// SPDX-License-Identifier: MIT
#include "core/StoredNumberText.h"

#include <cfloat>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>

namespace velmora {
namespace {

struct TWriteCase {
    const char* Name;
    double Value;
    const char* Separator;
    const char* Expected;
};

void PrintTo(const TWriteCase& c, std::ostream* os) {
    *os << c.Name;
}

class StoredNumberWritten : public testing::TestWithParam<TWriteCase> {};

TEST_P(StoredNumberWritten, InGeneralForm) {
    EXPECT_EQ(FormatStoredNumber(GetParam().Value, GetParam().Separator), GetParam().Expected);
}

const TWriteCase WriteCases[] = {
    {"Zero", 0.0, ".", "0"},
    {"NegativeZero", -0.0, ".", "0"},
    {"Integer", 2500.0, ".", "2500"},
    {"Rate", 18.99, ".", "18.99"},
    {"Balance", 12000.5, ".", "12000.5"},
    {"BinaryNoiseDropped", 0.1 + 0.2, ".", "0.3"},
    {"SmallestPlain", 0.0001, ".", "0.0001"},
    {"LargestPlain", 999999999999999.0, ".", "999999999999999"},
    {"ScientificSmall", 0.00001, ".", "1E-5"},
    {"ScientificSmallWithDigits", 0.00001234, ".", "1.234E-5"},
    {"ScientificLarge", 1e15, ".", "1E15"},
    {"ScientificLargeWithDigits", 1.5e300, ".", "1.5E300"},
    {"Negative", -2.5, ".", "-2.5"},
    {"FifteenDigits", 1.0 / 3.0, ".", "0.333333333333333"},
    {"FifteenDigitsRoundedUp", 2.0 / 3.0, ".", "0.666666666666667"},
    {"LargestDouble", DBL_MAX, ".", "1.79769313486232E308"},
    {"Denormal", 4.9406564584124654e-324, ".", "4.94065645841247E-324"},
    {"CommaSeparator", 12000.5, ",", "12000,5"},
    {"CommaSeparatorScientific", 1.5e20, ",", "1,5E20"},
};
INSTANTIATE_TEST_SUITE_P(Cases, StoredNumberWritten, testing::ValuesIn(WriteCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TReadCase {
    const char* Name;
    const char* Text;
    const char* Separator;
    double Expected;
};

void PrintTo(const TReadCase& c, std::ostream* os) {
    *os << c.Name;
}

class StoredNumberRead : public testing::TestWithParam<TReadCase> {};

TEST_P(StoredNumberRead, ByTheGrammar) {
    EXPECT_EQ(ParseStoredNumber(GetParam().Text, GetParam().Separator), GetParam().Expected);
}

const TReadCase ReadCases[] = {
    {"Empty", "", ".", 0.0},
    {"Integer", "2500", ".", 2500.0},
    {"Decimal", "18.99", ".", 18.99},
    {"BlanksAround", "  18.99  ", ".", 18.99},
    {"PlusSign", "+5", ".", 5.0},
    {"MinusSign", "-2.5", ".", -2.5},
    {"LeadingSeparator", ".5", ".", 0.5},
    {"TrailingSeparator", "5.", ".", 5.0},
    {"Exponent", "1E-5", ".", 1e-5},
    {"LowerCaseExponent", "1e15", ".", 1e15},
    {"ExponentPlus", "1.5E+20", ".", 1.5e20},
    {"LargestDouble", "1.7976931348623157E308", ".", DBL_MAX},
    {"CommaSavedReadUnderPoint", "12000,5", ".", 12000.5},
    {"CommaSeparator", "12000,5", ",", 12000.5},
    {"PointSavedReadUnderComma", "12000.5", ",", 12000.5},
    {"CommaScientificReadUnderPoint", "-1,5E20", ".", -1.5e20},
    {"PointWithBlanksReadUnderComma", " 4200.17 ", ",", 4200.17},
    {"TwoCommasUnderPointAreUnusable", "1,234,5", ".", 0.0},
    {"TwoPointsUnderCommaAreUnusable", "1.234.5", ",", 0.0},
    {"GroupedUnderCommaIsUnusable", "1.234,5", ",", 0.0},
    {"ThousandsSeparatorIsUnusable", "1,234.5", ".", 0.0},
    {"OtherMarkAfterExponentIsUnusable", "1E2,5", ".", 0.0},
    {"OtherMarkOnlyIsUnusable", ",", ".", 0.0},
    {"PointUnderAnotherSeparator", "12000.5", "\xD9\xAB", 12000.5},
    {"CommaUnderAnotherSeparator", "12000,5", "\xD9\xAB", 12000.5},
    {"CurrencySymbolIsUnusable", "$5", ".", 0.0},
    {"Letters", "abc", ".", 0.0},
    {"ExponentWithoutDigits", "1E", ".", 0.0},
    {"ExponentWithoutMantissa", "E5", ".", 0.0},
    {"SignOnly", "-", ".", 0.0},
    {"InnerBlank", "5 5", ".", 0.0},
    {"TabIsNoBlank", "\t5", ".", 0.0},
    {"Hexadecimal", "0x10", ".", 0.0},
    {"Infinity", "inf", ".", 0.0},
    {"NotANumber", "nan", ".", 0.0},
    {"BeyondRange", "1.8E308", ".", 0.0},
    {"BeyondRangeNegative", "-1E400", ".", 0.0},
    {"HugeExponent", "1E99999999999999999999", ".", 0.0},
    {"Underflow", "1E-400", ".", 0.0},
    {"DoubleSign", "--5", ".", 0.0},
};
INSTANTIATE_TEST_SUITE_P(Cases, StoredNumberRead, testing::ValuesIn(ReadCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(StoredNumber, WrittenTextReadsBackAsTheFifteenDigitValue) {
    const double values[] = {
        2500.0, 18.99, -12000.5, 1e-5, 1.5e300, 0.1 + 0.2, 1e15, 1.5e308, -4.9406564584124654e-324};
    for (const char* separator : {".", ","}) {
        for (const double value : values) {
            SCOPED_TRACE(testing::Message() << value << " with " << separator);
            const std::string text = FormatStoredNumber(value, separator);
            const double read = ParseStoredNumber(text, separator);
            EXPECT_EQ(FormatStoredNumber(read, separator), text);
            EXPECT_NEAR(read, value, std::abs(value) * 1e-14);
        }
    }
}

TEST(StoredNumber, TextWrittenUnderOneSeparatorReadsTheSameUnderTheOther) {
    const double values[] = {2500.0, 18.99, -12000.5, 1e-5, 1.5e300, 0.1 + 0.2, 4200.17};
    for (const auto& [written, read] : {std::pair{".", ","}, std::pair{",", "."}}) {
        for (const double value : values) {
            SCOPED_TRACE(testing::Message() << value << " written with " << written);
            EXPECT_EQ(ParseStoredNumber(FormatStoredNumber(value, written), read),
                      ParseStoredNumber(FormatStoredNumber(value, written), written));
        }
    }
}

struct TFlagCase {
    const char* Text;
    bool Expected;
};

TEST(StoredFlag, ReadAsDecimalOrHexadecimalInteger) {
    constexpr TFlagCase Cases[] = {
        {"", false},           {"0", false},           {"1", true},
        {"2", true},           {"-1", true},           {" 1", true},
        {"yes", false},        {"true", false},        {"1 ", false},
        {"1.0", false},        {"0x1", true},          {"0X1", true},
        {"0x0", false},        {"$1F", true},          {"$1f", true},
        {"$0", false},         {"0x", false},          {"$", false},
        {"0xG", false},        {"2147483647", true},   {"2147483648", false},
        {"-2147483648", true}, {"99999999999", false}, {"$FFFFFFFF", true},
        {"$1FFFFFFFF", false},
    };
    for (const TFlagCase& c : Cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ParseStoredFlag(c.Text), c.Expected);
    }
}

} // namespace
} // namespace velmora
