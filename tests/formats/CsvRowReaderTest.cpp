// SPDX-License-Identifier: MIT
#include "formats/CsvRowReader.h"

#include "ReadRows.h"
#include "formats/InputErrors.h"

#include <QIODevice>
#include <algorithm>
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
    {"ColumnsInAnyOrder", "rate,description,balance\n2,Card,1\n", {{"Card", "1", "2"}}},
    {"WindowCaptions",
     "Description of Debt,Balance,Annual Interest Rate\r\nCard,2500,18.99\r\n",
     {{"Card", "2500", "18.99"}}},
    {"CaptionsAnyCaseAndBlanks",
     " ANNUAL interest Rate ,description OF debt, balance\n2,Card,1\n",
     {{"Card", "1", "2"}}},
    {"OtherColumnsLeftAside",
     "Notes,Description,Due date,Balance,Rate\nold,Card,2027-05-01,1,2\n",
     {{"Card", "1", "2"}}},
    {"MinimumLeftAsideWhenNotAskedFor",
     "description,balance,rate,minimum\nCard,1,2,x\n",
     {{"Card", "1", "2"}}},
    {"Semicolons",
     "description;balance;rate\r\nCar, loan;12000,50;6,5\r\nCard;2500.25;18\r\n",
     {{"Car, loan", "12000.50", "6.5"}, {"Card", "2500.25", "18"}}},
    {"SemicolonsQuoted",
     "\"Description of Debt\";\"Balance\";\"Annual Interest Rate\"\n\"a;b\";\"1,5\";\"2\"\n",
     {{"a;b", "1.5", "2"}}},
    {"Tabs",
     "description\tbalance\trate\nCard; gold\t-1,25\t0,5e1\n",
     {{"Card; gold", "-1.25", "5"}}},
    {"SemicolonsAfterByteOrderMark",
     "\xEF\xBB\xBF"
     "balance;rate;description\n1;2;Card\n",
     {{"Card", "1", "2"}}},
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
const TBadCase BadCases[] = {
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
    {"WrongHeader", "name,balance,rate\nCard,1,2\n",
     "line 1: expected a header naming the columns description, balance and rate in any order, "
     "or the window's \"Description of Debt\", \"Balance\" and \"Annual Interest Rate\"; found "
     "\"name\", \"balance\", \"rate\" separated by \",\", without description"},
    {"NoHeader", "Card,2500,18.99\n",
     "line 1: expected a header naming the columns description, balance and rate in any order, "
     "or the window's \"Description of Debt\", \"Balance\" and \"Annual Interest Rate\"; found "
     "\"Card\", \"2500\", \"18.99\" separated by \",\", without description, balance, rate"},
    {"ShortHeader", "description,balance\n", "line 1: expected a header naming the columns"},
    {"HeaderInOneColumn", "description balance rate\n",
     "line 1: expected a header naming the columns description, balance and rate in any order, "
     "or the window's \"Description of Debt\", \"Balance\" and \"Annual Interest Rate\"; found "
     "\"description balance rate\" (one column: no \",\", \";\" or tab in the line), without "
     "description, balance, rate"},
    {"ManyUnknownColumns", "a;b;c;d;e;f;g;h\n",
     "line 1: expected a header naming the columns description, balance and rate in any order, "
     "or the window's \"Description of Debt\", \"Balance\" and \"Annual Interest Rate\"; found "
     "\"a\", \"b\", \"c\", \"d\", \"e\", \"f\" and 2 more separated by \";\", without"},
    {"ColumnTwice", "description,balance,rate, Balance\n",
     "line 1, column 26: expected one balance column, found a second (the first is column 13)"},
    {"CaptionAndShortName", "Annual Interest Rate;balance;rate;description\n",
     "line 1, column 30: expected one rate column, found a second (the first is column 1)"},
    {"EmptyInput", "",
     "line 1: expected a header naming the columns description, balance and rate in any order, "
     "or the window's \"Description of Debt\", \"Balance\" and \"Annual Interest Rate\", found "
     "an empty input"},
    {"OnlyByteOrderMark", "\xEF\xBB\xBF", "line 1: expected a header naming the columns"},
    {"FieldsCountedWithLeftAsideColumns", "description,balance,rate,notes\nCard,1,2\n",
     "line 2, column 8: expected 4 fields (description,balance,rate,notes), found 3"},
    {"LongHeaderNotRepeated",
     "description,balance,rate,a long note about the account,another long note\nCard,1,2\n",
     "line 2, column 8: expected 5 fields (as in the header), found 3"},
    {"GroupingInSemicolonFile", "description;balance;rate\nCard;1.234,50;2\n",
     "line 2, column 6: expected a number for the balance, found \"1.234,50\"; write one decimal "
     "mark and no thousands separator"},
    {"TwoCommasInTabFile", "description\tbalance\trate\nCard\t1,234,50\t2\n",
     "line 2, column 6: expected a number for the balance, found \"1,234,50\"; write one"},
    {"CurrencyInSemicolonFile", "description;balance;rate\nCard;1000 \u20AC;2\n",
     "line 2, column 6: expected a number for the balance, found a currency sign"},
    {"PercentInTabFile", "description\tbalance\trate\nCard\t1\t5,5 %\n",
     "line 2, column 8: expected a number for the rate, found \"%\""},
    {"CommaAfterQuoteInSemicolonFile", "description;balance;rate\n\"Card\",1;2\n",
     "line 2, column 7: expected \";\" or the end of the line after the closing quotation mark"},
    {"TabColumnsCountCharacters", "description\tbalance\trate\nK\xC3\xBC\tx\t2\n",
     "line 2, column 4: expected a number for the balance"},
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

TEST(TCsvRowReaderTest, LeftAsideColumnsAreNamedOnce) {
    std::vector<std::string> notices;
    const std::vector<TInputRow> rows =
        ReadCsv("Notes;Description of Debt;Due date;Balance;Annual Interest Rate;minimum\n"
                "a;Card;May;1;2;3\nb;Car;June;4;5;6\n",
                {}, KeepingNotices(notices));
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[1].Description, "Car");
    EXPECT_EQ(rows[1].Place, "line 3");
    EXPECT_EQ(notices, std::vector<std::string>{
                           "line 1: leaving aside the columns \"Notes\" (column 1), \"Due date\" "
                           "(column 27), \"minimum\" (column 65)"});
}

TEST(TCsvRowReaderTest, NoNoticeWhenEveryColumnIsRead) {
    std::vector<std::string> notices;
    EXPECT_EQ(
        ReadCsv("description,balance,rate,minimum\nCard,1,2,3\n", {true}, KeepingNotices(notices))
            .size(),
        1U);
    EXPECT_TRUE(notices.empty());
}

TEST(TCsvRowReaderTest, AGivenSeparatorWinsOverTheFirstInTheHeader) {
    TReaderSetup setup;
    setup.Separator = ',';
    const std::vector<TInputRow> rows =
        ReadCsv("notes; remarks,description,balance,rate\nx;y,Card,1,2\n", {}, setup);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].Description, "Card");
    // Found from the header, ";" would be the separator and the header not understood.
    EXPECT_THROW(ReadCsv("notes; remarks,description,balance,rate\nx;y,Card,1,2\n"), EInputError);
}

TEST(TCsvRowReaderTest, ADecimalCommaOnlyWhereCommasDoNotSeparate) {
    // In a comma-separated file "1,5" is two fields or, quoted, a refused number.
    EXPECT_THROW(ReadCsv("description,balance,rate\nCard,\"1,5\",2\n"), EInputError);
    TReaderSetup setup;
    setup.Separator = ';';
    const std::vector<TInputRow> rows =
        ReadCsv("description;balance;rate\nCard;1,5;2\n", {}, setup);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].Balance.Digits, "1.5");
    EXPECT_EQ(rows[0].Balance.Value, 1.5);
}

// Each bound refuses what goes beyond it and takes what stays within it.
struct TBoundCase {
    std::string_view Name;
    std::string Input;
    std::string_view Message; // empty: read
};

const TBoundCase BoundCases[] = {
    {"FieldAtTheBound", "description,balance,rate\n1234567890123456,1,2\n", ""},
    {"FieldBeyondTheBound", "description,balance,rate\n12345678901234567,1,2\n",
     "line 2, column 1: expected a field of at most 16 bytes, found a longer one starting here"},
    {"QuotedFieldBeyondTheBound", "description,balance,rate\nC,\"12345678\n90123456\",2\n",
     "line 2, column 3: expected a field of at most 16 bytes"},
    {"LineBeyondTheBound", "description,balance,rate\n1234567890123456,1234567890123456,123456\n",
     "line 2: expected a line of at most 40 bytes, found a longer one"},
    {"HeaderBeyondTheLineBound", "description,balance,rate,1234567890123456\n",
     "line 1: expected a line of at most 40 bytes"},
    {"FieldsAtTheBound", "description,balance,rate,x\nC,1,2,\n", ""},
    {"FieldsBeyondTheBound", "description,balance,rate,x,y\n",
     "line 1, column 28: expected at most 4 fields in a line"},
    {"BlankLinesDoNotCount", "description,balance,rate\n" + std::string(100, '\n') + "C,1,2\n", ""},
    {"InputBeyondTheBound", "description,balance,rate\n" + std::string(300, '\n') + "C,1,2\n",
     "expected the end of the input within its first 256 bytes"},
};

class TCsvBoundTest : public ::testing::TestWithParam<TBoundCase> {};

TEST_P(TCsvBoundTest, RefusesWhatGoesBeyond) {
    const TBoundCase& testCase = GetParam();
    TReaderSetup setup;
    setup.Limits = {16, 40, 4, 256};
    if (testCase.Message.empty()) {
        EXPECT_EQ(ReadCsv(testCase.Input, {}, setup).size(), 1U);
        return;
    }
    try {
        ReadCsv(testCase.Input, {}, setup);
        FAIL() << "accepted";
    } catch (const EInputError& error) {
        EXPECT_NE(std::string_view(error.what()).find(testCase.Message), std::string_view::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Bounds, TCsvBoundTest, ::testing::ValuesIn(BoundCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// A device that gives zero bytes for ever, as /dev/zero does.
class TEndlessZeros : public QIODevice {
protected:
    qint64 readData(char* data, qint64 size) override {
        std::fill(data, data + size, '\0');
        return size;
    }
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }
};

TEST(TCsvRowReaderTest, ALineThatNeverEndsIsRefusedAtTheFieldBound) {
    auto device = std::make_unique<TEndlessZeros>();
    ASSERT_TRUE(device->open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    TCsvRowReader reader(std::move(device), {});
    TInputRow row;
    try {
        reader.Next(row);
        FAIL() << "accepted";
    } catch (const EInputError& error) {
        EXPECT_STREQ(error.what(), "line 1, column 1: expected a field of at most 1 MiB, found a "
                                   "longer one starting here");
    }
}

TEST(TCsvRowReaderTest, AHugeNumberIsQuotedInShort) {
    try {
        ReadCsv("description,balance,rate\nCard," + std::string(500000, '9') + "x,2\n");
        FAIL() << "accepted";
    } catch (const EInputError& error) {
        EXPECT_LT(std::string_view(error.what()).size(), 200U) << error.what();
        EXPECT_NE(std::string_view(error.what()).find("(500001 bytes)"), std::string_view::npos)
            << error.what();
    }
}

TEST(TCsvRowReaderTest, ColumnsCountCharactersAcrossBlocks) {
    std::string description;
    for (int i = 0; i < 100000; ++i) {
        description += "\xC3\xBC"; // two bytes, one character
    }
    EXPECT_EQ(ReadCsv("description,balance,rate\n" + description + ",1,2\n").at(0).Description,
              description);
    try {
        ReadCsv("description,balance,rate\n" + description + ",x,2\n");
        FAIL() << "accepted";
    } catch (const EInputError& error) {
        EXPECT_EQ(std::string_view(error.what()).substr(0, 46),
                  "line 2, column 100002: expected a number for t");
    }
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
