// SPDX-License-Identifier: MIT
#include "FileSystemContract.h"
#include "TestFolder.h"
#include "platform/windows/SharedFile.h"
#include "platform/windows/TWindowsFileSystem.h"

#include <windows.h>

namespace velmora::contract {
namespace {

std::wstring Native(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

struct TWindowsSystem {
    using FileSystem = TWindowsFileSystem;
    static constexpr int StaleChecks = TStaleFileLimits{}.Checks;

    static bool MakeHardLink(const QString& link, const QString& target) {
        return CreateHardLinkW(Native(link).c_str(), Native(target).c_str(), nullptr) != FALSE;
    }
    static bool MakeSymbolicLink(const QString& link, const QString& target) {
        return velmora::MakeSymbolicLink(Native(link), Native(target));
    }
    // A replace still writing its temporary file holds it open without sharing.
    static std::shared_ptr<void> HoldAsWriter(const QString& path) {
        const HANDLE file = CreateFileW(Native(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            return nullptr;
        }
        return {file, [](HANDLE held) { CloseHandle(held); }};
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Windows, TFileSystemContract, TWindowsSystem);

} // namespace
} // namespace velmora::contract
