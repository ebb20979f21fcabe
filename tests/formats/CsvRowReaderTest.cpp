// SPDX-License-Identifier: MIT
#include "ReadRows.h"
#include "formats/InputErrors.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace velmora {
namespace {

struct TExpectedRow {
    std::string_view Description;
    std::string_view Balance;
    std::string_view Rate;
};

struct TGoodCase {
    std::string_view Name;
    std::string_view Input;
    std::vector<TExpectedRow> Rows;
};

const TGoodCase GoodCases[] = {
    {"Lf", "description,balance,rate\nCard,2500,18.99\n", {{"Card", "2500", "18.99"}}},
    {"CrLf",
     "description,balance,rate\r\nCard,2500,18.99\r\nCar,12000.50,6.5\r\n",
     {{"Card", "2500", "18.99"}, {"Car", "12000.50", "6.5"}}},
    {"ByteOrderMark",
     "\xEF\xBB\xBF"
     "description,balance,rate\r\nCard,1,2\r\n",
     {{"Card", "1", "2"}}},
    {"NoFinalLineBreak", "description,balance,rate\nCard,1,2", {{"Card", "1", "2"}}},
    {"QuotedCommaAndQuotes",
     "description,balance,rate\n\"Loan, \"\"blue\"\"\",1,2\n",
     {{"Loan, \"blue\"", "1", "2"}}},
    {"QuotedLineBreaks",
     "description,balance,rate\r\n\"two\r\nlines\",1,2\r\n",
     {{"two\r\nlines", "1", "2"}}},
    {"QuotedNumbers",
     "description,balance,rate\nCard,\"2500\",\"18.99\"\n",
     {{"Card", "2500", "18.99"}}},
    {"HeaderOnly", "description,balance,rate\r\n", {}},
    {"HeaderAnyCaseAndBlanks", "Description, Balance ,RATE\nCard,1,2\n", {{"Card", "1", "2"}}},
    {"EmptyDescription", "description,balance,rate\n,1,2\n", {{"", "1", "2"}}},
    {"EmptyLinesSkipped", "description,balance,rate\n\nCard,1,2\n\r\n", {{"Card", "1", "2"}}},
    {"Utf8Description",
     "description,balance,rate\nK\xC3\xBC"
     "che,1,2\n",
     {{"K\xC3\xBC"
       "che",
       "1", "2"}}},
};

class TCsvGoodInputTest : public ::testing::TestWithParam<TGoodCase> {};

TEST_P(TCsvGoodInputTest, GivesTheRows) {
    const TGoodCase& testCase = GetParam();
    const std::vector<TInputRow> rows = ReadCsv(testCase.Input);
    ASSERT_EQ(rows.size(), testCase.Rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Description, testCase.Rows[i].Description);
        EXPECT_EQ(rows[i].Balance.Digits, testCase.Rows[i].Balance);
        EXPECT_EQ(rows[i].Rate.Digits, testCase.Rows[i].Rate);
        EXPECT_FALSE(rows[i].Minimum.has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, TCsvGoodInputTest, ::testing::ValuesIn(GoodCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TBadCase {
    std::string_view Name;
    std::string_view Input;
    std::string_view Message; // the start of the message: where, and what was expected
};

// The forms people actually type, each refused with the place and what belongs there.
constexpr TBadCase BadCases[] = {
    {"DollarAndGrouping", "description,balance,rate\nCard,\"$1,000\",5\n",
     "line 2, column 6: expected a number for the balance, found a currency sign"},
    {"Percent", "description,balance,rate\nCard,1000,5%\n",
     "line 2, column 11: expected a number for the rate, found \"%\""},
    {"CommaDecimal", "description,balance,rate\nCard,\"1000,50\",5\n",
     "line 2, column 6: expected a number for the balance, found \",\""},
    {"EmptyBalance", "description,balance,rate\nCard,,5\n",
     "line 2, column 6: expected a number for the balance, found an empty field"},
    {"MissingColumn", "description,balance,rate\nCard,1000\n",
     "line 2, column 6: expected 3 fields (description,balance,rate), found 2"},
    {"ExtraColumn", "description,balance,rate\nCard,1000,5,7\n",
     "line 2, column 13: expected the end of the line after 3 fields"},
    {"MinimumNotAskedFor", "description,balance,rate,minimum\nCard,1,2,3\n",
     "line 1, column 26: expected the header \"description,balance,rate\""},
    {"WrongHeader", "name,balance,rate\nCard,1,2\n", "line 1, column 1: expected the header"},
    {"NoHeader", "Card,2500,18.99\n", "line 1, column 1: expected the header"},
    {"ShortHeader", "description,balance\n", "line 1: expected the header"},
    {"EmptyInput", "",
     "line 1: expected the header \"description,balance,rate\", found an empty input"},
    {"OnlyByteOrderMark", "\xEF\xBB\xBF", "line 1: expected the header"},
    {"QuoteInsidePlainField", "description,balance,rate\nSam\"s card,1,2\n",
     "line 2, column 4: expected no quotation mark"},
    {"UnclosedQuote", "description,balance,rate\n\"Card,1,2\n",
     "line 2, column 1: expected a closing quotation mark"},
    {"TextAfterClosingQuote", "description,balance,rate\n\"Card\"x,1,2\n",
     "line 2, column 7: expected \",\" or the end of the line"},
    {"LoneCarriageReturn", "description,balance,rate\rCard,1,2\r",
     "line 1, column 26: expected a line feed after the carriage return"},
    {"NonNumericRate", "description,balance,rate\nCard,1,high\n",
     "line 2, column 8: expected a number for the rate, found \"high\""},
    {"HugeNumber", "description,balance,rate\nCard,1e309,2\n",
     "line 2, column 6: expected a number for the balance, found \"1e309\", larger than"},
    {"NaN", "description,balance,rate\nCard,NaN,2\n",
     "line 2, column 6: expected a number for the balance, found \"NaN\""},
    {"Infinity", "description,balance,rate\nCard,1,Infinity\n",
     "line 2, column 8: expected a number for the rate, found \"Infinity\""},
    {"Latin1Description", "description,balance,rate\nCaf\xE9,1,2\n",
     "line 2, column 1: expected UTF-8 text"},
    {"ColumnCountsCharacters", "description,balance,rate\n\xC3\xBC\xC3\xBC,x,2\n",
     "line 2, column 4: expected a number for the balance"},
    {"PlaceAfterQuotedLineBreak", "description,balance,rate\n\"a\nb\",1,2\nCard,1,x\n",
     "line 4, column 8: expected a number for the rate"},
};

class TCsvBadInputTest : public ::testing::TestWithParam<TBadCase> {};

TEST_P(TCsvBadInputTest, NamesThePlaceAndWhatWasExpected) {
    const TBadCase& testCase = GetParam();
    try {
        ReadCsv(testCase.Input);
        FAIL() << "accepted";
    } catch (const EInputError& error) {
        EXPECT_EQ(std::string_view(error.what()).substr(0, testCase.Message.size()),
                  testCase.Message)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, TCsvBadInputTest, ::testing::ValuesIn(BadCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(TCsvRowReaderTest, ReadsTheMinimumWhenAskedFor) {
    const std::vector<TInputRow> rows =
        ReadCsv("description,balance,rate,minimum\nCard,2500,18.99,25.00\n", {true});
    ASSERT_EQ(rows.size(), 1U);
    ASSERT_TRUE(rows[0].Minimum.has_value());
    EXPECT_EQ(rows[0].Minimum->Digits, "25.00");
    EXPECT_EQ(rows[0].Place, "line 2");
}

TEST(TCsvRowReaderTest, ThreeColumnsStillReadWhenTheMinimumIsAccepted) {
    const std::vector<TInputRow> rows =
        ReadCsv("description,balance,rate\nCard,2500,18.99\n", {true});
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_FALSE(rows[0].Minimum.has_value());
}

TEST(TCsvRowReaderTest, RowsLongerThanOneBlockAreReadWhole) {
    const std::string description(200000, 'x');
    const std::vector<TInputRow> rows =
        ReadCsv("description,balance,rate\n\"" + description + "\",1,2\n");
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].Description, description);
}

} // namespace
} // namespace velmora
