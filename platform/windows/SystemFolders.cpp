// SPDX-License-Identifier: MIT
#include "SystemFolders.h"

// clang-format off
// windows.h first: the shell header builds on its types.
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include <array>
#include <vector>

namespace velmora {

// The folder's current location; it differs from the default only where an administrator
// has moved it, and the current one is where the file is. The wide form of the lookup keeps
// a path that the ANSI code page cannot spell.
std::wstring CommonAppDataPath() {
    std::array<wchar_t, MAX_PATH> folder{};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT,
                                folder.data()))) {
        return {};
    }
    std::wstring path(folder.data());
    while (!path.empty() && path.back() == L'\\') {
        path.pop_back();
    }
    return path;
}

// GetModuleFileNameW cuts a long path to the buffer without failing, so the buffer grows
// until the whole path fits.
std::wstring ProgramFolderPath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const auto size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0) {
            return {};
        }
        if (length < size) {
            const std::wstring program(buffer.data(), length);
            return program.substr(0, program.find_last_of(L'\\') + 1);
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace velmora
