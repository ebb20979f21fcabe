// SPDX-License-Identifier: MIT
// What a read does on Windows beyond what every system's file system does
// (tests/storage/FileSystemContract.h, run here by WindowsFileSystemContractTest.cpp).
#include "platform/windows/SharedFile.h"

#include <gtest/gtest.h>
#include <ostream>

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

TEST(ReadSharedFile, ADeviceIsUnreadable) {
    const TSharedFileRead read = ReadSharedFile(L"\\\\.\\NUL", Limit);

    EXPECT_EQ(read.Status, TSharedFileStatus::Unreadable);
    EXPECT_EQ(read.Bytes, "");
}

} // namespace
} // namespace velmora
