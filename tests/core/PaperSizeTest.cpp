// SPDX-License-Identifier: MIT
#include "core/PaperSize.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct TLocalePaperCase {
    const char* Name;
    const char* Locale;
    TPaperSize Paper;
};

constexpr TLocalePaperCase LocalePaperCases[] = {
    {"UnitedStates", "en_US.UTF-8", TPaperSize::Letter},
    {"CanadaFrench", "fr_CA.UTF-8", TPaperSize::Letter},
    {"Mexico", "es_MX", TPaperSize::Letter},
    {"PhilippinesWithModifier", "fil_PH.UTF-8@latin", TPaperSize::Letter},
    {"WindowsName", "en-US", TPaperSize::Letter},
    {"Germany", "de_DE.UTF-8", TPaperSize::A4},
    {"UnitedKingdom", "en_GB.UTF-8", TPaperSize::A4},
    {"Spain", "es_ES", TPaperSize::A4},
    {"ScriptBeforeTerritory", "sr-Latn-RS", TPaperSize::A4},
    {"ScriptBeforeLetterTerritory", "es-Latn-US", TPaperSize::Letter},
    {"LanguageAlone", "en", TPaperSize::A4},
    {"CLocale", "C.UTF-8", TPaperSize::A4},
    {"Posix", "POSIX", TPaperSize::A4},
    {"Empty", "", TPaperSize::A4},
    {"LowerCaseTerritoryIsNoTerritory", "en_us", TPaperSize::A4},
};

class LocalePaper : public ::testing::TestWithParam<TLocalePaperCase> {};

TEST_P(LocalePaper, FollowsTheTerritory) {
    EXPECT_EQ(PaperSizeOfLocale(GetParam().Locale), GetParam().Paper) << GetParam().Locale;
}

INSTANTIATE_TEST_SUITE_P(Locales, LocalePaper, ::testing::ValuesIn(LocalePaperCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(PaperSizeNamed, TakesTheTwoNamesOnly) {
    EXPECT_EQ(PaperSizeNamed("a4"), TPaperSize::A4);
    EXPECT_EQ(PaperSizeNamed("letter"), TPaperSize::Letter);
    EXPECT_EQ(PaperSizeNamed("A4"), std::nullopt);
    EXPECT_EQ(PaperSizeNamed("legal"), std::nullopt);
    EXPECT_EQ(PaperSizeNamed(""), std::nullopt);
}

} // namespace
} // namespace velmora
