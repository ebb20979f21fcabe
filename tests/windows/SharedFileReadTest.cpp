// SPDX-License-Identifier: MIT
#include "TestFolder.h"
#include "platform/windows/SharedFile.h"

#include <gtest/gtest.h>
#include <ostream>
#include <windows.h>

namespace velmora {

// Found by argument-dependent lookup, so a failure names the status.
void PrintTo(TSharedFileStatus status, std::ostream* out) {
    // The status value is the index, so the names must stand in the order of the enumerators, and
    // a new status needs its name here.
    constexpr const char* Names[] = {"Read", "Missing", "SymbolicLink", "Unreadable", "TooLarge"};
    *out << Names[static_cast<int>(status)];
}

namespace {

// Small enough that the cases can sit right at the edge: ten bytes are read, eleven are too large.
constexpr std::size_t Limit = 10;

/// Puts what a case needs into the folder and gives the path to read.
using TPlant = std::wstring (*)(const TTestFolder& folder);

// One row of the table below. The expected bytes are empty for every status but Read, so a refused
// file must not hand out part of its content.
struct TReadCase {
    const char* Name;
    TPlant Plant;
    TSharedFileStatus Expected;
    std::string ExpectedBytes;
};

// Without this, a failure would show the row as raw bytes.
void PrintTo(const TReadCase& readCase, std::ostream* out) {
    *out << readCase.Name;
}

// Failures are reported with EXPECT because the ASSERT macros return without a value and so cannot
// be used in a function that returns one.
std::wstring PlantFile(const TTestFolder& folder, std::string_view bytes) {
    std::wstring path = folder.Child(L"values.ini");
    EXPECT_TRUE(WriteBytes(path, bytes));
    return path;
}

class ReadSharedFileCases : public testing::TestWithParam<TReadCase> {
protected:
    // Each case runs on a fixture object of its own, so files planted by one row are not seen by
    // the next.
    TTestFolder m_folder;
};

TEST_P(ReadSharedFileCases, FindsWhatIsAtTheName) {
    // Without a folder the planted paths would point somewhere else, so nothing is planted then.
    ASSERT_FALSE(m_folder.Path().empty());
    const std::wstring path = GetParam().Plant(m_folder);

    const TSharedFileRead read = ReadSharedFile(path, Limit);

    EXPECT_EQ(read.Status, GetParam().Expected);
    EXPECT_EQ(read.Bytes, GetParam().ExpectedBytes);
}

const TReadCase ReadCases[] = {
    {"Missing", [](const TTestFolder& folder) { return folder.Child(L"values.ini"); },
     TSharedFileStatus::Missing, ""},
    {"InMissingFolder",
     [](const TTestFolder& folder) { return folder.Child(L"absent\\values.ini"); },
     TSharedFileStatus::Missing, ""},
    {"EmptyPath", [](const TTestFolder&) { return std::wstring(); }, TSharedFileStatus::Missing,
     ""},
    {"Folder",
     [](const TTestFolder& folder) {
         std::wstring path = folder.Child(L"values.ini");
         // The name exists but is a folder, which has to be told apart from a missing file.
         EXPECT_NE(CreateDirectoryW(path.c_str(), nullptr), FALSE);
         return path;
     },
     TSharedFileStatus::Unreadable, ""},
    {"Device", [](const TTestFolder&) { return std::wstring(L"\\\\.\\NUL"); },
     TSharedFileStatus::Unreadable, ""},
    {"Empty", [](const TTestFolder& folder) { return PlantFile(folder, ""); },
     TSharedFileStatus::Read, ""},
    {"BelowTheLimit", [](const TTestFolder& folder) { return PlantFile(folder, "a=1\r\n"); },
     TSharedFileStatus::Read, "a=1\r\n"},
    {"AtTheLimit", [](const TTestFolder& folder) { return PlantFile(folder, "0123456789"); },
     TSharedFileStatus::Read, "0123456789"},
    {"OverTheLimit", [](const TTestFolder& folder) { return PlantFile(folder, "0123456789A"); },
     TSharedFileStatus::TooLarge, ""},
    {"FarOverTheLimit",
     [](const TTestFolder& folder) { return PlantFile(folder, std::string(100000, 'x')); },
     TSharedFileStatus::TooLarge, ""},
    // Another user may link a file of theirs into the shared folder: neither name is read.
    {"HardLinkedName",
     [](const TTestFolder& folder) {
         // After the link is made, both names stand for one file with two links. This case reads
         // the added name, the next one the first name.
         const std::wstring theirs = PlantFile(folder, "theirs");
         std::wstring path = folder.Child(L"second.ini");
         EXPECT_NE(CreateHardLinkW(path.c_str(), theirs.c_str(), nullptr), FALSE);
         return path;
     },
     TSharedFileStatus::Unreadable, ""},
    {"HardLinkedOriginal",
     [](const TTestFolder& folder) {
         std::wstring path = PlantFile(folder, "theirs");
         EXPECT_NE(CreateHardLinkW(folder.Child(L"second.ini").c_str(), path.c_str(), nullptr),
                   FALSE);
         return path;
     },
     TSharedFileStatus::Unreadable, ""},
};
// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ReadSharedFileCases, testing::ValuesIn(ReadCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The content is six bytes, below the limit, so the size cannot be what keeps it from being read.
TEST(ReadSharedFile, NeverFollowsASymbolicLink) {
    const TTestFolder folder;
    const std::wstring target = folder.Child(L"theirs.ini");
    ASSERT_TRUE(WriteBytes(target, "theirs"));
    const std::wstring link = folder.Child(L"values.ini");
    if (!MakeSymbolicLink(link, target)) {
        GTEST_SKIP() << "the system makes no symbolic links (Wine 8 only pretends to)";
    }
    // An ordinary read through the link reaches the target. This shows that the link works, so the
    // refusal below is due to the link and not to a broken path.
    ASSERT_EQ(ReadBytes(link), "theirs");

    const TSharedFileRead read = ReadSharedFile(link, Limit);

    EXPECT_EQ(read.Status, TSharedFileStatus::SymbolicLink);
    EXPECT_EQ(read.Bytes, "");
}

} // namespace
} // namespace velmora
