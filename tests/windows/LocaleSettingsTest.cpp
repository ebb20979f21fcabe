// SPDX-License-Identifier: MIT
#include "platform/windows/LocaleSettings.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora {
namespace {

LCID Locale(WORD language, WORD sublanguage) {
    return MAKELCID(MAKELANGID(language, sublanguage), SORT_DEFAULT);
}

struct TLocaleCase {
    const char* Name;
    LCID Locale;
    TRegionalSettings Expected;
};

void PrintTo(const TLocaleCase& localeCase, std::ostream* out) {
    *out << localeCase.Name;
}

// The thread's locale is switched for each case and put back after it. The test runs with a
// United States user locale, so a read of the user default instead of the thread locale shows.
class ThreadLocale : public testing::TestWithParam<TLocaleCase> {
protected:
    void SetUp() override { ASSERT_NE(SetThreadLocale(GetParam().Locale), FALSE); }
    void TearDown() override { SetThreadLocale(m_saved); }

private:
    LCID m_saved = GetThreadLocale();
};

TEST_P(ThreadLocale, GivesTheLocalesSettings) {
    EXPECT_EQ(ThreadLocaleSettings(), GetParam().Expected);
}

const TLocaleCase LocaleCases[] = {
    {"UnitedStates", Locale(LANG_ENGLISH, SUBLANG_ENGLISH_US), {"$", 0, 0, ",", "."}},
    {"Germany", Locale(LANG_GERMAN, SUBLANG_GERMAN), {"\u20AC", 3, 8, ".", ","}},
    // As Wine's locale data has it: a no-break space between thousands and negative amounts
    // in parentheses.
    {"France", Locale(LANG_FRENCH, SUBLANG_FRENCH), {"\u20AC", 3, 15, "\u00A0", ","}},
};
INSTANTIATE_TEST_SUITE_P(Cases, ThreadLocale, testing::ValuesIn(LocaleCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(LocaleSettings, UnknownLocaleGivesTheDefaults) {
    const TRegionalSettings expected{"", 0, 0, ",", "."};
    EXPECT_EQ(RegionalSettingsOfLocale(MAKELCID(0x03FF, SORT_DEFAULT)), expected);
}

TEST(LocaleSettings, UserDefaultIsTheUnitedStatesHere) {
    // The premise of the thread-locale cases above.
    EXPECT_EQ(RegionalSettingsOfLocale(LOCALE_USER_DEFAULT), UnitedStatesSettings());
}

} // namespace
} // namespace velmora
