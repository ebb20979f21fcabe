// SPDX-License-Identifier: MIT
#include "ReadRows.h"
#include "formats/InputErrors.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace velmora {
namespace {

TEST(TJsonRowReaderTest, ReadsNumbersAndDecimalStrings) {
    const std::vector<TInputRow> rows = ReadJson(
        "\xEF\xBB\xBF[{\"description\": \"Card\", \"balance\": 2500, \"rate\": \"18.990\"},\n"
        " {\"description\": \"K\\u00fcche\", \"balance\": \"12000.50\", \"rate\": 6.5}]");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].Description, "Card");
    EXPECT_EQ(rows[0].Balance.Digits, "2500");
    EXPECT_EQ(rows[0].Rate.Digits, "18.990");
    EXPECT_EQ(rows[1].Description, "K\xC3\xBC"
                                   "che");
    EXPECT_EQ(rows[1].Balance.Digits, "12000.50");
    EXPECT_EQ(rows[1].Rate.Value, 6.5);
    EXPECT_EQ(rows[1].Place, "/1");
}

TEST(TJsonRowReaderTest, ReadsTheMinimumWhenAskedFor) {
    const std::vector<TInputRow> rows = ReadJson(
        R"([{"description": "Card", "balance": 1, "rate": 2, "minimum": "25.00"}])", {true});
    ASSERT_EQ(rows.size(), 1U);
    ASSERT_TRUE(rows[0].Minimum.has_value());
    EXPECT_EQ(rows[0].Minimum->Digits, "25.00");
}

TEST(TJsonRowReaderTest, EmptyArrayHasNoRows) {
    EXPECT_TRUE(ReadJson("[]").empty());
}

struct TBadCase {
    std::string_view Name;
    std::string_view Input;
    std::string_view Message;
};

constexpr TBadCase BadCases[] = {
    {"Syntax", "[{\"description\": \"Card\",\n \"balance\": 1,, \"rate\": 2}]",
     "line 2, column 16: expected valid JSON"},
    {"NotAnArray", R"({"description": "Card"})", "/: expected an array of rows"},
    {"RowNotAnObject", R"([1])", "/0: expected an object"},
    {"MissingRate", R"([{"description": "Card", "balance": 1}])",
     "/0: expected the field \"rate\""},
    {"ExtraField", R"([{"description": "Card", "balance": 1, "rate": 2, "minimum": 3}])",
     "/0/minimum: expected only the fields description, balance and rate"},
    {"PointerEscaped", R"([{"description": "C", "balance": 1, "rate": 2, "a/b~": 3}])",
     "/0/a~1b~0: expected only the fields"},
    {"DescriptionNotText", R"([{"description": 5, "balance": 1, "rate": 2}])",
     "/0/description: expected a string"},
    {"Dollar", R"([{"description": "C", "balance": "$1,000", "rate": 2}])",
     "/0/balance: expected a number, found a currency sign"},
    {"Percent", R"([{"description": "C", "balance": 1, "rate": "5%"}])",
     "/0/rate: expected a number, found \"%\""},
    {"CommaDecimal", R"([{"description": "C", "balance": "1,5", "rate": 2}])",
     "/0/balance: expected a number, found \",\""},
    {"Boolean", R"([{"description": "C", "balance": true, "rate": 2}])",
     "/0/balance: expected a number or a decimal string"},
    {"NaNText", R"([{"description": "C", "balance": "NaN", "rate": 2}])",
     "/0/balance: expected a number, found \"NaN\""},
    {"NaNLiteral", R"([{"description": "C", "balance": NaN, "rate": 2}])",
     "line 1, column 34: expected valid JSON"},
    {"HugeText", R"([{"description": "C", "balance": "1e400", "rate": 2}])",
     "/0/balance: expected a number, found \"1e400\", larger than"},
    {"SecondRow", R"([{"description": "C", "balance": 1, "rate": 2}, {"description": "D"}])",
     "/1: expected the field \"balance\""},
};

class TJsonBadInputTest : public ::testing::TestWithParam<TBadCase> {};

TEST_P(TJsonBadInputTest, NamesThePlaceAndWhatWasExpected) {
    const TBadCase& testCase = GetParam();
    try {
        ReadJson(testCase.Input);
        FAIL() << "accepted";
    } catch (const EInputError& error) {
        EXPECT_EQ(std::string_view(error.what()).substr(0, testCase.Message.size()),
                  testCase.Message)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, TJsonBadInputTest, ::testing::ValuesIn(BadCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
