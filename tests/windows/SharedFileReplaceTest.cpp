// SPDX-License-Identifier: MIT
#include "TestFolder.h"
#include "platform/windows/SharedFile.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <windows.h>

namespace velmora {
namespace {

using Names = std::vector<std::wstring>;

// Shared by the target path and the temporary names, which are built from it.
constexpr std::wstring_view FileName = L"values.ini";

/// A temporary file name of a replace of the values file, as an earlier replace left it.
std::wstring TemporaryName(int number) {
    std::wstring letters = std::to_wstring(number);
    // Pads the number to twelve characters: 3 becomes "aaaaaaaaaaa3" and the whole name
    // ".values.ini.aaaaaaaaaaa3.tmp". A text longer than twelve would make the unsigned
    // subtraction wrap, but a non-negative int has at most ten digits.
    letters.insert(0, 12 - letters.size(), L'a');
    return L"." + std::wstring(FileName) + L"." + letters + L".tmp";
}

/// Closes a handle a case holds open.
class THeld {
public:
    // INVALID_HANDLE_VALUE, which CreateFileW returns on failure, stands for holding nothing; the
    // destructor then closes nothing.
    explicit THeld(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    ~THeld() {
        if (m_handle != INVALID_HANDLE_VALUE) {
            CloseHandle(m_handle);
        }
    }
    // A copy would close the same handle a second time.
    THeld(const THeld&) = delete;
    THeld& operator=(const THeld&) = delete;
    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};

/// A file opened as a replace still writing it opens its temporary file: without sharing.
HANDLE OpenUnshared(const std::wstring& path) {
    // The share mode of 0 makes other attempts to open or delete the file fail while the handle is
    // open. CREATE_NEW fails if the name is taken, so the case cannot pick up a leftover file.
    return CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

// The fixture has the same name as the function under test and hides it inside the test bodies,
// which is why the calls there are written velmora::ReplaceSharedFile.
class ReplaceSharedFile : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_folder.Path().empty()); }

    std::wstring Target() const { return m_folder.Child(FileName); }
    // Plants the numbers 0 to count - 1. A failed ASSERT leaves only this helper; the test is
    // marked as failed but goes on.
    void PlantStale(int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(WriteBytes(m_folder.Child(TemporaryName(i)), "stale"));
        }
    }

    TTestFolder m_folder;
};

TEST_F(ReplaceSharedFile, CreatesTheFile) {
    ASSERT_TRUE(velmora::ReplaceSharedFile(Target(), "a=1\r\n"));
    EXPECT_EQ(ReadBytes(Target()), "a=1\r\n");
    // The listing holds just the target, so the temporary file of the replace is gone too.
    EXPECT_EQ(m_folder.Names(), Names{L"values.ini"});
}

TEST_F(ReplaceSharedFile, ReplacesTheWholeFile) {
    // The old text is longer than the new one, so writing over it without cutting the file would
    // leave its tail behind.
    ASSERT_TRUE(WriteBytes(Target(), "old text, longer than the new one"));
    ASSERT_TRUE(velmora::ReplaceSharedFile(Target(), "new"));
    EXPECT_EQ(ReadBytes(Target()), "new");
    // Empty text is a valid content: the file stays, with no bytes in it.
    ASSERT_TRUE(velmora::ReplaceSharedFile(Target(), ""));
    EXPECT_EQ(ReadBytes(Target()), "");
    EXPECT_EQ(m_folder.Names(), Names{L"values.ini"});
}

TEST_F(ReplaceSharedFile, ReplacesALinkAtTheNameWithoutFollowingIt) {
    const std::wstring theirs = m_folder.Child(L"theirs.ini");
    ASSERT_TRUE(WriteBytes(theirs, "theirs"));
    if (!MakeSymbolicLink(Target(), theirs)) {
        GTEST_SKIP() << "the system makes no symbolic links (Wine 8 only pretends to)";
    }

    ASSERT_TRUE(velmora::ReplaceSharedFile(Target(), "ours"));

    EXPECT_EQ(ReadBytes(theirs), "theirs");
    // ReadSharedFile refuses symbolic links, so getting the new text back shows that a plain file
    // now stands in place of the link.
    EXPECT_EQ(ReadSharedFile(Target(), 100).Bytes, "ours");
    EXPECT_EQ(m_folder.Names(), (Names{L"theirs.ini", L"values.ini"}));
}

/// Puts what a failing case needs at the values file's name; a handle it returns stays open
/// during the replace.
using TPlantAtName = HANDLE (*)(const std::wstring& path);

// Each plant prepares one obstacle at the target's name. INVALID_HANDLE_VALUE as its result means
// that nothing has to stay open.
struct TFailureCase {
    const char* Name;
    TPlantAtName Plant;
};

void PrintTo(const TFailureCase& failureCase, std::ostream* out) {
    *out << failureCase.Name;
}

class ReplaceSharedFileFailures : public testing::TestWithParam<TFailureCase> {
protected:
    TTestFolder m_folder;
};

// The replace reports the failure, leaves what was at the name as it was and leaves no
// temporary file behind.
TEST_P(ReplaceSharedFileFailures, KeepWhatIsThere) {
    ASSERT_FALSE(m_folder.Path().empty());
    const std::wstring target = m_folder.Child(FileName);
    // Must be a named variable: a temporary would close the handle at the end of this line, before
    // the replace runs.
    const THeld held(GetParam().Plant(target));
    // The state is recorded after planting and compared after the call, so the rows need not say
    // what they left in the folder.
    const Names before = m_folder.Names();
    const std::optional<std::string> bytesBefore = ReadBytes(target);

    EXPECT_FALSE(velmora::ReplaceSharedFile(target, "new"));

    EXPECT_EQ(m_folder.Names(), before);
    EXPECT_EQ(ReadBytes(target), bytesBefore);
}

const TFailureCase FailureCases[] = {
    {"ReadOnlyFile",
     [](const std::wstring& path) {
         EXPECT_TRUE(WriteBytes(path, "old"));
         // The attribute is set after writing, since a read-only file cannot be opened for
         // writing.
         EXPECT_NE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY), FALSE);
         return INVALID_HANDLE_VALUE;
     }},
    {"Folder",
     [](const std::wstring& path) {
         EXPECT_NE(CreateDirectoryW(path.c_str(), nullptr), FALSE);
         return INVALID_HANDLE_VALUE;
     }},
    // Someone reads the file and does not let it be deleted or renamed meanwhile: the last
    // step, the move over the name, fails.
    {"HeldOpenWithoutDeleteSharing",
     [](const std::wstring& path) {
         EXPECT_TRUE(WriteBytes(path, "old"));
         // Writing is shared and only deletion is not, so the old file could still be overwritten
         // in place. The case therefore tells a move over the name from a direct write. Shared
         // reading lets the test compare the bytes while the handle is open.
         const HANDLE reader =
             CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
         EXPECT_NE(reader, INVALID_HANDLE_VALUE);
         return reader;
     }},
};
INSTANTIATE_TEST_SUITE_P(Cases, ReplaceSharedFileFailures, testing::ValuesIn(FailureCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The first four paths name no file: an empty one, one ending in a backslash, and the folder's own
// "." and "..". The last has a file name but its folder does not exist.
TEST_F(ReplaceSharedFile, FailsWithoutANameOrAFolder) {
    const std::wstring folder = m_folder.Path();
    for (const std::wstring& path : {std::wstring(), folder + L"\\", folder + L"\\.",
                                     folder + L"\\..", m_folder.Child(L"absent\\values.ini")}) {
        EXPECT_FALSE(velmora::ReplaceSharedFile(path, "new")) << testing::PrintToString(path);
    }
    // The failures must not leave a temporary file in the existing folder either.
    EXPECT_EQ(m_folder.Names(), Names{});
}

TEST_F(ReplaceSharedFile, RemovesStaleTemporaryFilesButNotOneBeingWritten) {
    PlantStale(3);
    // Numbers 0 to 2 are stale and have to go. Number 3 is held open without sharing, like the
    // file of a replace still at work, and has to stay.
    const THeld writer(OpenUnshared(m_folder.Child(TemporaryName(3))));
    ASSERT_TRUE(writer.Valid());
    // A folder is not a temporary file, even under a fitting name, and has to stay as well.
    ASSERT_NE(CreateDirectoryW(m_folder.Child(TemporaryName(4)).c_str(), nullptr), FALSE);
    // Names that only look alike are someone else's.
    const Names others = {L".other.ini.aaaaaaaaaaaa.tmp", L".values.ini.aaaaaaaaaaa.tmp",
                          L".values.ini.aaaaaaaaaaa-.tmp", L".values.ini.aaaaaaaaaaaa.bak",
                          L"values.ini.aaaaaaaaaaaa.tmp"};
    // The names differ from a real one in one respect each: another file's name, eleven characters
    // in the middle, a character that is neither letter nor digit, another ending, no leading dot.
    for (const std::wstring& name : others) {
        ASSERT_TRUE(WriteBytes(m_folder.Child(name), "other"));
    }

    ASSERT_TRUE(velmora::ReplaceSharedFile(Target(), "new"));

    Names expected = others;
    expected.push_back(TemporaryName(3));
    expected.push_back(TemporaryName(4));
    expected.emplace_back(FileName);
    // The listing is compared as a sequence, so the expected names are put in sorted order first.
    std::ranges::sort(expected);
    EXPECT_EQ(m_folder.Names(), expected);
    EXPECT_EQ(ReadBytes(Target()), "new");
}

TEST_F(ReplaceSharedFile, ExaminesABoundedNumberOfStaleFilesPerReplace) {
    constexpr int Planted = 40;
    // Taken from the defaults that a replace works with, so the test follows a change of that
    // limit as long as two rounds fit into the planted number.
    const int checks = TStaleFileLimits{}.Checks;
    PlantStale(Planted);

    ASSERT_TRUE(velmora::ReplaceSharedFile(Target(), "new"));
    // The added one is the target itself. With a limit of 16, for example, 40 - 16 + 1 = 25 names
    // would remain here and 40 - 32 + 1 = 9 after the second replace, which adds no further name.
    EXPECT_EQ(m_folder.Names().size(), static_cast<std::size_t>(Planted - checks + 1));

    ASSERT_TRUE(velmora::ReplaceSharedFile(Target(), "newer"));
    EXPECT_EQ(m_folder.Names().size(), static_cast<std::size_t>(Planted - 2 * checks + 1));
    EXPECT_EQ(ReadBytes(Target()), "newer");
}

// The number removed is given as a range, because the entries for the folder itself and its parent
// may use up part of the listing limit.
struct TLimitCase {
    const char* Name;
    int Planted;
    TStaleFileLimits Limits;
    int FewestRemoved; // "." and ".." are entries too, wherever the listing puts them
    int MostRemoved;
};

void PrintTo(const TLimitCase& limitCase, std::ostream* out) {
    *out << limitCase.Name;
}

class StaleFileLimits : public testing::TestWithParam<TLimitCase> {
protected:
    TTestFolder m_folder;
};

// Calls the cleaning directly, without a replace. No target is planted, so the folder holds
// nothing but stale files and the names left must be exactly those planted minus the number
// reported.
TEST_P(StaleFileLimits, BoundTheWorkOfOneClean) {
    ASSERT_FALSE(m_folder.Path().empty());
    const TLimitCase& limitCase = GetParam();
    for (int i = 0; i < limitCase.Planted; ++i) {
        ASSERT_TRUE(WriteBytes(m_folder.Child(TemporaryName(i)), "stale"));
    }

    const int removed = RemoveStaleTemporaryFiles(m_folder.Child(FileName), limitCase.Limits);

    EXPECT_GE(removed, limitCase.FewestRemoved);
    EXPECT_LE(removed, limitCase.MostRemoved);
    EXPECT_EQ(m_folder.Names().size(), static_cast<std::size_t>(limitCase.Planted - removed));
}

// The limits are the number of entries listed, then the number of checks. Seven checks remove
// exactly 7 of 30 files. Ten listed entries remove 10 files, or 8 if both dot entries are among
// them.
const TLimitCase LimitCases[] = {
    {"FewerThanEitherLimit", 5, {}, 5, 5},
    {"ChecksBound", 30, {1000, 7}, 7, 7},
    {"ListingBounds", 30, {10, 1000}, 8, 10},
};
INSTANTIATE_TEST_SUITE_P(Cases, StaleFileLimits, testing::ValuesIn(LimitCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TNameCase {
    const wchar_t* Name;
    bool Temporary;
};

// The accepted form is a dot, the file's name, a dot, twelve lower-case letters or digits and
// ".tmp". The rows after the first break one part of it at a time, several at the same total
// length, so checking the length alone would not pass.
TEST(IsTemporaryFileName, TakesOnlyTheReplacesOwnNames) {
    const TNameCase cases[] = {
        {L".values.ini.abcdefghij09.tmp", true},
        {L".values.ini.abcdefghij0.tmp", false},
        {L".values.ini.abcdefghij09x.tmp", false},
        {L".values.ini.ABCDEFGHIJ09.tmp", false},
        {L".values.ini.abcdefgh.j09.tmp", false},
        {L"values.ini.abcdefghij09.tmp.", false},
        {L"xvalues.ini.abcdefghij09.tmp", false},
        {L".values.inix abcdefghij09.tmp", false},
        {L".values.ini.abcdefghij09.tmx", false},
        {L".other.ini.abcdefghij09.tmp", false},
        {L"values.ini", false},
        {L"", false},
    };
    for (const TNameCase& nameCase : cases) {
        // The rows have no names of their own, so the message prints the file name that was judged
        // wrongly.
        EXPECT_EQ(IsTemporaryFileName(nameCase.Name, FileName), nameCase.Temporary)
            << testing::PrintToString(std::wstring(nameCase.Name));
    }
}

} // namespace
} // namespace velmora
