// SPDX-License-Identifier: MIT
#include "platform/RegionalSettingsSource.h"

#include "core/ResultText.h"

#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora {
namespace {

// Checks how a locale's definition becomes currency settings, and how those settings shape a
// formatted amount. The locale table reads the settings by name, compares them field by field and
// then formats one negative total with them. The mapping tests need no locale: they pass placement
// numbers straight to the two functions that choose a format number. The locales named in the
// table have to be installed where the tests run.
struct TLocaleCase {
    const char* Locale;
    TRegionalSettings Expected;
    const char* NegativeTotal; // -1234567.5 in that locale's currency format
};

void PrintTo(const TLocaleCase& c, std::ostream* os) {
    *os << c.Locale;
}

class LocaleSettings : public testing::TestWithParam<TLocaleCase> {};

TEST_P(LocaleSettings, AreReadFromTheLocaleDefinition) {
    const TRegionalSettings settings = ReadRegionalSettings(GetParam().Locale);
    EXPECT_EQ(settings.CurrencySymbol, GetParam().Expected.CurrencySymbol);
    EXPECT_EQ(settings.PositiveCurrencyFormat, GetParam().Expected.PositiveCurrencyFormat);
    EXPECT_EQ(settings.NegativeCurrencyFormat, GetParam().Expected.NegativeCurrencyFormat);
    EXPECT_EQ(settings.ThousandSeparator, GetParam().Expected.ThousandSeparator);
    EXPECT_EQ(settings.DecimalSeparator, GetParam().Expected.DecimalSeparator);
    // The settings just read are used here, not the expected ones, so reading and formatting are
    // checked together.
    EXPECT_EQ(FormatTotalBalance(-1234567.5, settings), GetParam().NegativeTotal);
}

// Negative format 8 puts the sign first and the symbol after a blank, "-1.234.567,50 €"; 12 starts
// with the symbol, "€ -1.234.567,50"; 0 uses parentheses. An unknown locale name is no error: it
// gives an empty symbol with "," and "." as separators.
const TLocaleCase LocaleCases[] = {
    {"en_US.UTF-8", {"$", 0, 1, ",", "."}, "-$1,234,567.50"},
    {"de_DE.UTF-8", {"€", 3, 8, ".", ","}, "-1.234.567,50 €"},
    // French groups with a narrow no-break space, three bytes in UTF-8.
    {"fr_FR.UTF-8", {"€", 3, 8, "\u202f", ","}, "-1\u202f234\u202f567,50 €"},
    {"de_CH.UTF-8", {"CHF", 2, 12, "\u2019", "."}, "CHF -1\u2019234\u2019567.50"},
    {"nl_NL.UTF-8", {"€", 2, 12, ".", ","}, "€ -1.234.567,50"},
    // The C locale defines no currency and no grouping.
    {"C", {"", 0, 0, "", "."}, "(1234567.50)"},
    {"xx_NOWHERE.UTF-8", {"", 0, 0, ",", "."}, "(1,234,567.50)"},
};
INSTANTIATE_TEST_SUITE_P(Cases, LocaleSettings, testing::ValuesIn(LocaleCases),
                         [](const auto& row) {
                             std::string name = row.param.Locale;
                             for (char& c : name) {
                                 // Test names may not contain dots or hyphens, so "de_DE.UTF-8"
                                 // becomes "de_DE_UTF_8". The cast is needed because isalnum is
                                 // undefined for negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

TEST(LocaleSettings, EnvironmentLocaleIsUsedForTheEmptyName) {
    // The test's environment pins LC_ALL to de_DE.UTF-8.
    EXPECT_EQ(ReadRegionalSettings(""), ReadRegionalSettings("de_DE.UTF-8"));
}

struct TPositiveCase {
    int Precedes;
    int Blank;
    int Expected;
};

TEST(CurrencyFormatMapping, PositivePlacements) {
    // With the symbol in front, no blank gives 0 and a blank gives 2; with the symbol behind, 1
    // and 3. A Blank of 2 counts like 1, and the out-of-range pairs fall back to 0.
    constexpr TPositiveCase Cases[] = {
        {1, 0, 0}, {0, 0, 1}, {1, 1, 2},   {0, 1, 3},
        {1, 2, 2}, {0, 2, 3}, {-1, -1, 0}, {127, 127, 0},
    };
    for (const TPositiveCase& c : Cases) {
        SCOPED_TRACE(testing::Message() << c.Precedes << "," << c.Blank);
        EXPECT_EQ(PositiveCurrencyFormat(c.Precedes, c.Blank), c.Expected);
    }
}

TEST(CurrencyFormatMapping, NegativePlacementsThatMatchAFormatExactly) {
    struct TCase {
        int Precedes, Blank, SignPosition, Expected;
    };
    // The first sixteen rows reach each format from 0 to 15 once. For example, symbol in front, no
    // blank and sign position 1 give format 1, the "-$1,234,567.50" of the en_US row. The last row
    // has no usable values and falls back to 0.
    constexpr TCase Cases[] = {
        {1, 0, 0, 0},  {1, 0, 1, 1},  {1, 0, 4, 2},  {1, 0, 2, 3},  {0, 0, 0, 4},    {0, 0, 1, 5},
        {0, 0, 3, 6},  {0, 0, 2, 7},  {0, 1, 1, 8},  {1, 1, 1, 9},  {0, 1, 2, 10},   {1, 1, 2, 11},
        {1, 2, 4, 12}, {0, 2, 3, 13}, {1, 1, 0, 14}, {0, 1, 0, 15}, {-1, -1, -1, 0},
    };
    for (const TCase& c : Cases) {
        SCOPED_TRACE(testing::Message() << c.Precedes << "," << c.Blank << "," << c.SignPosition);
        EXPECT_EQ(NegativeCurrencyFormat(c.Precedes, c.Blank, c.SignPosition), c.Expected);
    }
}

} // namespace
} // namespace velmora
