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
     "line 2, column 15: expected valid JSON"},
    {"NotAnArray", R"({"description": "Card"})", "/: expected an array of rows"},
    {"RowNotAnObject", R"([1])", "/0: expected an object"},
    {"MissingRate", R"([{"description": "Card", "balance": 1}])",
     "/0: expected the field \"rate\""},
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
    {"HugeNumber", R"([{"description": "C", "balance": 1e400, "rate": 2}])",
     "/0/balance: expected a number, found \"1e400\", larger than the 1.7E308 a field of the "
     "window takes"},
    {"HugeNegativeNumber", R"([{"description": "C", "balance": 1, "rate": -2E+309}])",
     "/0/rate: expected a number, found \"-2E+309\", larger than the 1.7E308"},
    {"BeyondAnyNumber", R"([{"description": "C", "balance": 1, "rate": 2e5000}])",
     "/0/rate: expected a number, found \"2e5000\", beyond what can be calculated"},
    {"HugeNumberInAnUnknownField", R"([{"description": "C", "notes": 1e400}])",
     "line 1, column 32: expected a number, found \"1e400\", larger than the 1.7E308"},
    {"FieldTwiceInAnyCase", R"([{"description": "C", "rate": 1, "balance": 1, "Rate": 2}])",
     "/0/Rate: expected one rate field, found a second (the first is /0/rate)"},
    {"CaptionAndShortName",
     R"([{"Description of Debt": "C", "description": "D", "balance": 1, "rate": 2}])",
     "/0/description: expected one description field, found a second (the first is "
     "/0/Description of Debt)"},
    {"NullBalance", R"([{"description": "C", "balance": null, "rate": 2}])",
     "/0/balance: expected a number or a decimal string"},
    {"ObjectRate", R"([{"description": "C", "balance": 1, "rate": {"value": 2}}])",
     "/0/rate: expected a number or a decimal string"},
    {"MissingCommaBetweenRows",
     R"([{"description": "C", "balance": 1, "rate": 2} {"description": "D"}])",
     "line 1, column 48: expected valid JSON (expected \",\" or \"]\" after a row)"},
    {"TrailingComma", R"([{"description": "C", "balance": 1, "rate": 2},])",
     "line 1, column 48: expected valid JSON"},
    {"Unclosed", R"([{"description": "C", "balance": 1, "rate": 2})",
     "line 1, column 47: expected valid JSON (expected \",\" or \"]\" after a row)"},
    {"TextAfterTheArray", "[]\n[]", "line 2, column 1: expected valid JSON (expected the end"},
    {"TextAfterTheRows", R"([{"description": "C", "balance": 1, "rate": 2}] x)",
     "line 1, column 49: expected valid JSON (expected the end"},
    {"Latin1Description", "[{\"description\": \"Caf\xE9\", \"balance\": 1, \"rate\": 2}]",
     "line 1, column 22: expected valid JSON (Invalid encoding in string.)"},
    {"Empty", "", "line 1, column 1: expected valid JSON"},
    {"LoneLowSurrogate", R"([{"description": "a\uDD0Db", "balance": 1, "rate": 2}])",
     "/0/description: expected Unicode text, found half of a surrogate pair (\\uD800 to \\uDFFF "
     "alone)"},
    {"LoneHighSurrogate", R"([{"description": "a\uD800", "balance": 1, "rate": 2}])",
     "line 1, column 20: expected valid JSON (The surrogate pair in string is invalid.)"},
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

// Numbers beyond what a double holds exactly keep every digit typed, as in CSV.
struct TExactNumberCase {
    std::string_view Name;
    std::string_view Number; // as the JSON text has it
    std::string Digits;
    double Value;
};

const TExactNumberCase ExactNumberCases[] = {
    {"BeyondDoublePrecision", "5.0000000000000001", "5.0000000000000001", 5.0},
    {"ThirtyOneDigits", "1000000000000000000000000000000", "1000000000000000000000000000000", 1e30},
    {"BeyondTwoToTheSixtyFour", "12345678901234567890", "12345678901234567890",
     12345678901234567890.0},
    {"ExponentApplied", "1.5E+3", "1500", 1500.0},
    {"NegativeExponent", "25e-2", "0.25", 0.25},
    {"TrailingZerosKept", "2500.00", "2500.00", 2500.0},
    {"NegativeZero", "-0.0", "0.0", 0.0},
    {"BelowTheSmallestDouble", "1e-400", "0." + std::string(399, '0') + "1", 0.0},
};

class TJsonExactNumberTest : public ::testing::TestWithParam<TExactNumberCase> {};

TEST_P(TJsonExactNumberTest, KeepsTheDigitsTyped) {
    const TExactNumberCase& testCase = GetParam();
    const std::string number(testCase.Number);
    const std::vector<TInputRow> rows = ReadJson(R"([{"description": "C", "balance": )" + number +
                                                 R"(, "rate": ")" + number + R"("}])");
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].Balance.Digits, testCase.Digits);
    EXPECT_EQ(rows[0].Balance.Value, testCase.Value);
    // A number and a decimal string with the same digits are the same value.
    EXPECT_EQ(rows[0].Rate, rows[0].Balance);
}

INSTANTIATE_TEST_SUITE_P(Numbers, TJsonExactNumberTest, ::testing::ValuesIn(ExactNumberCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(TJsonRowReaderTest, FieldNamesInAnyCaseAndTheWindowsCaptions) {
    const std::vector<TInputRow> rows =
        ReadJson(R"([{"Description of Debt": "Card", "BALANCE": 1, " Annual Interest Rate ": 2},)"
                 R"( {"rate": 3, "Balance": 4, "DESCRIPTION": "Car"}])");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].Description, "Card");
    EXPECT_EQ(rows[0].Rate.Digits, "2");
    EXPECT_EQ(rows[1].Description, "Car");
    EXPECT_EQ(rows[1].Balance.Digits, "4");
    EXPECT_EQ(rows[1].Rate.Digits, "3");
}

struct TNoticeCase {
    std::string_view Name;
    std::string_view Input;
    TReaderOptions Options;
    std::vector<std::string> Notices;
};

const TNoticeCase NoticeCases[] = {
    {"MinimumNotAskedFor",
     R"([{"description": "Card", "balance": 1, "rate": 2, "minimum": 3}])",
     {false},
     {"/0/minimum: leaving aside the field \"minimum\" wherever it appears"}},
    {"PointerEscaped",
     R"([{"description": "C", "balance": 1, "rate": 2, "a/b~": 3}])",
     {false},
     {"/0/a~1b~0: leaving aside the field \"a/b~\" wherever it appears"}},
    {"ToldOnceForAllRows",
     R"([{"description": "C", "notes": [1, {"rate": 5}], "balance": 1, "rate": 2},)"
     R"( {"description": "D", "balance": 1, "rate": 2, "notes": null, "due": "May"}])",
     {true},
     {"/0/notes: leaving aside the field \"notes\" wherever it appears",
      "/1/due: leaving aside the field \"due\" wherever it appears"}},
};

class TJsonNoticeTest : public ::testing::TestWithParam<TNoticeCase> {};

TEST_P(TJsonNoticeTest, ReadsTheRowsAndNamesWhatItLeavesAside) {
    const TNoticeCase& testCase = GetParam();
    std::vector<std::string> notices;
    const std::vector<TInputRow> rows =
        ReadJson(testCase.Input, testCase.Options, KeepingNotices(notices));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].Rate.Digits, "2");
    EXPECT_EQ(notices, testCase.Notices);
}

INSTANTIATE_TEST_SUITE_P(Fields, TJsonNoticeTest, ::testing::ValuesIn(NoticeCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(TJsonRowReaderTest, ALongFieldNameIsCutInMessages) {
    const std::string name = std::string(100000, ' ') + "rate";
    std::vector<std::string> notices;
    try {
        ReadJson(R"([{"description": "C", "balance": 1, "rate": 2, ")" + name + R"(": 3}])", {},
                 KeepingNotices(notices));
        FAIL() << "accepted";
    } catch (const EInputError& error) {
        EXPECT_EQ(std::string_view(error.what()),
                  "/0/" + std::string(40, ' ') +
                      "\u2026: expected one rate field, found a second (the first is /0/rate)");
    }
    ReadJson(R"([{"description": "C", "balance": 1, "rate": 2, ")" + std::string(100000, 'x') +
                 R"(": 3}])",
             {}, KeepingNotices(notices));
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_LT(notices[0].size(), 200U) << notices[0];
}

TEST(TJsonRowReaderTest, ManyUnknownNamesEndInOneNotice) {
    std::string input = "[";
    for (int i = 0; i < 50; ++i) {
        input += std::string(i == 0 ? "" : ",") + R"({"description": "C", "balance": 1, "x)" +
                 std::to_string(i) + R"(": 0, "rate": 2})";
    }
    input += "]";
    std::vector<std::string> notices;
    EXPECT_EQ(ReadJson(input, {}, KeepingNotices(notices)).size(), 50U);
    ASSERT_EQ(notices.size(), 11U);
    EXPECT_EQ(notices.back(), "/10/x10: leaving aside this field and every further unknown one");
}

TEST(TJsonRowReaderTest, DeepNestingIsRefusedWithoutExhaustingTheStack) {
    const std::string input = "[" + std::string(1000000, '[') + std::string(1000000, ']') + "]";
    try {
        ReadJson(input);
        FAIL() << "accepted";
    } catch (const EInputError& error) {
        EXPECT_STREQ(error.what(), "/0: expected an object with description, balance and rate");
    }
}

TEST(TJsonRowReaderTest, AStringBeyondTheFieldBoundIsRefused) {
    TReaderSetup setup;
    setup.Limits.FieldBytes = 8;
    EXPECT_EQ(
        ReadJson(R"([{"description": "12345678", "balance": 1, "rate": 2}])", {}, setup).size(),
        1U);
    try {
        ReadJson(R"([{"description": "C", "balance": 123456789, "rate": 2}])", {}, setup);
        FAIL() << "accepted";
    } catch (const EInputError& error) {
        EXPECT_STREQ(error.what(), "/0/balance: expected a value of at most 8 bytes, found a "
                                   "longer one");
    }
}

TEST(TJsonRowReaderTest, AHugeNumberIsQuotedInShort) {
    const std::string digits(500000, '7');
    try {
        ReadJson(R"([{"description": "C", "balance": 1, "rate": ")" + digits + R"(x"}])");
        FAIL() << "accepted";
    } catch (const EInputError& error) {
        EXPECT_LT(std::string_view(error.what()).size(), 200U) << error.what();
        EXPECT_NE(std::string_view(error.what()).find("(500001 bytes)"), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace velmora
