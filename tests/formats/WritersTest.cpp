// SPDX-License-Identifier: MIT
#include "formats/CsvWriter.h"
#include "formats/JsonWriter.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora {
namespace {

// A text as a CSV field and as a JSON string: the one rule every CSV and JSON output of the
// program writes by.
struct TEscapeCase {
    const char* Name;
    std::string Text;
    std::string Csv;
    std::string Json;
};

void PrintTo(const TEscapeCase& row, std::ostream* out) {
    *out << row.Name;
}

const TEscapeCase EscapeCases[] = {
    {"Plain", "Car loan", "Car loan", "\"Car loan\""},
    {"Empty", "", "", "\"\""},
    {"Comma", "Car, loan", "\"Car, loan\"", "\"Car, loan\""},
    {"QuotationMarks", "Store \"gold\"", "\"Store \"\"gold\"\"\"", "\"Store \\\"gold\\\"\""},
    // A reader trims blanks outside quotation marks, so they are kept inside them.
    {"LeadingBlank", " Card", "\" Card\"", "\" Card\""},
    {"TrailingBlank", "Card ", "\"Card \"", "\"Card \""},
    {"InnerBlankOnly", "Credit card", "Credit card", "\"Credit card\""},
    {"LineFeed", "Line\nbreak", "\"Line\nbreak\"", "\"Line\\u000abreak\""},
    {"CarriageReturn", "A\rB", "\"A\rB\"", "\"A\\u000dB\""},
    {"TabAndOtherControls", "A\tB\x01", "A\tB\x01", "\"A\\u0009B\\u0001\""},
    {"Backslash", "C:\\debts", "C:\\debts", "\"C:\\\\debts\""},
    {"Utf8Kept", "K\u00fcche \u20AC", "K\u00fcche \u20AC", "\"K\u00fcche \u20AC\""},
};

class TextEscaping : public testing::TestWithParam<TEscapeCase> {};

TEST_P(TextEscaping, CsvField) {
    EXPECT_EQ(CsvField(GetParam().Text), GetParam().Csv);
}

TEST_P(TextEscaping, JsonString) {
    EXPECT_EQ(JsonString(GetParam().Text), GetParam().Json);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextEscaping, testing::ValuesIn(EscapeCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(CsvRecord, QuotesEachFieldAndEndsTheLine) {
    EXPECT_EQ(CsvRecord({"1", " Card", "", "79.13"}, "\n"), "1,\" Card\",,79.13\n");
    EXPECT_EQ(CsvRecord({"description", "balance"}, "\r\n"), "description,balance\r\n");
}

} // namespace
} // namespace velmora
