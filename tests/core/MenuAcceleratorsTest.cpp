// SPDX-License-Identifier: MIT
#include "core/MenuAccelerators.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct TAcceleratorCase {
    const char* Name;
    std::vector<TMenuCaption> Level;
    std::vector<std::string> Expected;
};

std::string CaseName(const testing::TestParamInfo<TAcceleratorCase>& info) {
    return info.param.Name;
}

// The Online Resources menu with a company site name in front.
std::vector<TMenuCaption> OnlineResources(const std::string& siteName) {
    return {{"&" + siteName + " ..."},
            {"-"},
            {"&Information About this Program ..."},
            {"&Suggestion Box ..."},
            {"&Online Support ..."},
            {"&Free Financial Software ..."},
            {"Read our Financial &BLOG ..."},
            {"-"},
            {"Contact Halvorn Software by &Email"},
            {"-"},
            {"&Trial Versions of Financial Software"},
            {"-"},
            {"Check for &New Version of this Software ..."}};
}

std::vector<std::string> CaptionsOf(const std::vector<TMenuCaption>& level) {
    std::vector<std::string> captions;
    captions.reserve(level.size());
    for (const TMenuCaption& entry : level) {
        captions.push_back(entry.Caption);
    }
    return captions;
}

std::vector<std::string> OnlineResourcesWithTrialOn(const std::string& siteName,
                                                    const std::string& trialCaption) {
    std::vector<std::string> captions = CaptionsOf(OnlineResources(siteName));
    captions[10] = trialCaption;
    return captions;
}

class UniqueAcceleratorsOf : public testing::TestWithParam<TAcceleratorCase> {};

TEST_P(UniqueAcceleratorsOf, Level) {
    EXPECT_EQ(UniqueAccelerators(GetParam().Level), GetParam().Expected);
}

const TAcceleratorCase AcceleratorCases[] = {
    {"DistinctLettersKept",
     {{"&File"}, {"&Online Resources"}, {"&Help"}},
     {"&File", "&Online Resources", "&Help"}},
    {"OnlineResourcesUnchangedForW", OnlineResources("www.halvorn-software.example"),
     CaptionsOf(OnlineResources("www.halvorn-software.example"))},
    {"SiteNameStartingWithTMovesTrialToR", OnlineResources("Tallyhall.example"),
     OnlineResourcesWithTrialOn("Tallyhall.example", "T&rial Versions of Financial Software")},
    {"SiteNameStartingWithLowerTMovesTrialToR", OnlineResources("tallyhall.example"),
     OnlineResourcesWithTrialOn("tallyhall.example", "T&rial Versions of Financial Software")},
    {"LetterOfEarlierEntryGoesToNextFree", {{"&Reset"}, {"&Restore"}}, {"&Reset", "R&estore"}},
    {"CaseDoesNotMatter", {{"&print"}, {"&Paste"}}, {"&print", "P&aste"}},
    {"UnmarkedEntryTakesFirstFreeCharacter",
     {{"&Print..."}, {"Print Setup..."}},
     {"&Print...", "P&rint Setup..."}},
    {"UnmarkedEntryWhoseFirstLetterIsFree", {{"&Reset"}, {"About..."}}, {"&Reset", "&About..."}},
    {"DigitsCount", {{"&1 Loan"}, {"1 Lease"}}, {"&1 Loan", "1 &Lease"}},
    {"MarkedDigitKept", {{"&2 Two"}, {"&3 Three"}}, {"&2 Two", "&3 Three"}},
    {"DigitTakenByEarlierEntry", {{"&7"}, {"&7 Seven"}}, {"&7", "7 &Seven"}},
    {"NoCharacterLeftShowsNone", {{"&ab"}, {"&ba"}, {"&ab"}}, {"&ab", "&ba", "ab"}},
    {"OnlyBlanksAndSignsLeft", {{"&x"}, {"- x -"}}, {"&x", "- x -"}},
    {"MarkOnBlankCountsAsNone", {{"& Help"}}, {" &Help"}},
    {"MarkAtTheEndCountsAsNone", {{"Help&"}}, {"&Help"}},
    {"LaterMarkOnTakenLetterMoves",
     {{"&Save"}, {"Save &As"}, {"&Send"}},
     {"&Save", "Save &As", "S&end"}},
    {"HiddenEntriesHoldNothingAndStayAsTheyAre",
     {{"&Print", false}, {"&Post"}, {"Plain", false}},
     {"&Print", "&Post", "Plain"}},
    {"SeparatorsSkipped", {{"-"}, {"&Exit"}, {"-"}, {"&Extra"}}, {"-", "&Exit", "-", "E&xtra"}},
    {"DoubledMarkerIsLiteral", {{"Fish && Chips"}}, {"&Fish && Chips"}},
    {"DoubledMarkerKeptWhenMoving", {{"&Save"}, {"&Save && Exit"}}, {"&Save", "S&ave && Exit"}},
    {"NonAsciiLettersDoNotCount",
     {{"&\xC3\x9C"
       "bersicht"}},
     {"\xC3\x9C&bersicht"}},
    {"EmptyLevel", {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, UniqueAcceleratorsOf, testing::ValuesIn(AcceleratorCases),
                         CaseName);

TEST(UniqueAccelerators, AppliedTwiceChangesNothingMore) {
    std::vector<TMenuCaption> level = {{"&Reset"}, {"&Restore"}, {"Rest"}, {"&Print", false}};
    const std::vector<std::string> once = UniqueAccelerators(level);
    for (std::size_t index = 0; index < level.size(); ++index) {
        level[index].Caption = once[index];
    }
    EXPECT_EQ(UniqueAccelerators(level), once);
}

} // namespace
} // namespace velmora
