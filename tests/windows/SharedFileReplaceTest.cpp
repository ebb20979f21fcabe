// SPDX-License-Identifier: MIT
// What a replace does on Windows beyond what every system's file system does
// (tests/storage/FileSystemContract.h, run here by WindowsFileSystemContractTest.cpp).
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

/// The names a replace takes for temporary ones here. The rule itself is the file system's
/// (storage/TemporaryFileName.h); these cases need only names that follow one.
const TTemporaryNames Temporaries = {
    [] {
        static int made = 1000;
        return TemporaryName(made++);
    },
    [](std::wstring_view name) {
        return name.size() == TemporaryName(0).size() &&
               name.starts_with(L"." + std::wstring(FileName) + L".") && name.ends_with(L".tmp");
    },
};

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
    const THeld held(GetParam().Plant(target));
    const Names before = m_folder.Names();
    const std::optional<std::string> bytesBefore = ReadBytes(target);

    EXPECT_FALSE(ReplaceSharedFile(target, "new", Temporaries));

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

TEST_P(StaleFileLimits, BoundTheWorkOfOneClean) {
    ASSERT_FALSE(m_folder.Path().empty());
    const TLimitCase& limitCase = GetParam();
    for (int i = 0; i < limitCase.Planted; ++i) {
        ASSERT_TRUE(WriteBytes(m_folder.Child(TemporaryName(i)), "stale"));
    }

    const int removed =
        RemoveStaleTemporaryFiles(m_folder.Child(FileName), Temporaries, limitCase.Limits);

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

} // namespace
} // namespace velmora
