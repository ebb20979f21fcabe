// SPDX-License-Identifier: MIT
#include "platform/windows/SystemFolders.h"

#include <array>
#include <gtest/gtest.h>
#include <windows.h>

namespace velmora {
namespace {

// Checks two folder lookups against the system the tests run on: the common data folder against
// the ProgramData variable, and the program folder by finding the test executable in it. The first
// path must end without a backslash, the second with one.
bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

TEST(SystemFolders, CommonAppDataIsTheMachinesProgramData) {
    std::array<wchar_t, MAX_PATH> programData{};
    ASSERT_NE(GetEnvironmentVariableW(L"ProgramData", programData.data(), MAX_PATH), 0U);

    const std::wstring folder = CommonAppDataPath();
    // Paths are compared without regard to case; a length of -1 means that the text ends at its
    // zero.
    EXPECT_EQ(CompareStringOrdinal(folder.c_str(), -1, programData.data(), -1, TRUE), CSTR_EQUAL);
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), L'\\');
    EXPECT_TRUE(IsFolder(folder));
}

TEST(SystemFolders, ProgramFolderHoldsTheRunningProgram) {
    const std::wstring folder = ProgramFolderPath();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), L'\\');
    EXPECT_TRUE(IsFolder(folder));
    // The file name is appended without a separator, relying on the backslash checked above.
    const DWORD attributes = GetFileAttributesW((folder + L"windows_tests.exe").c_str());
    EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
}

} // namespace
} // namespace velmora
