// SPDX-License-Identifier: MIT
#include "storage/TemporaryFileName.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace velmora {
namespace {

struct TNameCase {
    const char* Name;
    const char* FileName;
    bool Temporary;
};

void PrintTo(const TNameCase& nameCase, std::ostream* out) {
    *out << '"' << nameCase.Name << "\" of \"" << nameCase.FileName << '"';
}

class TTemporaryNameCases : public testing::TestWithParam<TNameCase> {};

TEST_P(TTemporaryNameCases, TakesOnlyTheReplacesOwnNames) {
    EXPECT_EQ(IsTemporaryFileName(GetParam().Name, GetParam().FileName), GetParam().Temporary);
}

const TNameCase NameCases[] = {
    {".qelvin.ini.abcdefghij12.tmp", "qelvin.ini", true},
    {".qelvin.ini.abcdefghij1.tmp", "qelvin.ini", false},
    {".qelvin.ini.abcdefghij12.tmpx", "qelvin.ini", false},
    {".qelvin.ini.abc/efghij12.tmp", "qelvin.ini", false},
    {"qelvin.ini", "qelvin.ini", false},
    {".values.ini.abcdefghij09.tmp", "values.ini", true},
    {".values.ini.abcdefghij0.tmp", "values.ini", false},
    {".values.ini.abcdefghij09x.tmp", "values.ini", false},
    {".values.ini.ABCDEFGHIJ09.tmp", "values.ini", false},
    {".values.ini.abcdefgh.j09.tmp", "values.ini", false},
    {"values.ini.abcdefghij09.tmp.", "values.ini", false},
    {"xvalues.ini.abcdefghij09.tmp", "values.ini", false},
    {".values.inix abcdefghij09.tmp", "values.ini", false},
    {".values.ini.abcdefghij09.tmx", "values.ini", false},
    {".other.ini.abcdefghij09.tmp", "values.ini", false},
    {"values.ini", "values.ini", false},
    {"", "values.ini", false},
};
INSTANTIATE_TEST_SUITE_P(Names, TTemporaryNameCases, testing::ValuesIn(NameCases));

TEST(TNewTemporaryFileName, IsATemporaryNameOfItsFileOnlyAndNewEachTime) {
    std::set<std::string> made;
    for (int i = 0; i < 20; ++i) {
        const std::string name = NewTemporaryFileName("qelvin.ini");
        EXPECT_TRUE(IsTemporaryFileName(name, "qelvin.ini")) << name;
        EXPECT_FALSE(IsTemporaryFileName(name, "other.ini")) << name;
        made.insert(name);
    }
    EXPECT_EQ(made.size(), 20U);
}

} // namespace
} // namespace velmora
