// SPDX-License-Identifier: MIT
#include "platform/Folders.h"

// clang-format off
// windows.h first: the shell header builds on its types.
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include <vector>

namespace velmora {

// The folder's current location; it differs from the default only where an administrator
// has moved it, and the current one is where the file is.
QString CommonAppDataFolder() {
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(
            SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) {
        return {};
    }
    QString path = QString::fromWCharArray(folder);
    while (path.endsWith(u'\\')) {
        path.chop(1);
    }
    return path;
}

// GetModuleFileNameW cuts a long path to the buffer without failing, so the buffer grows
// until the whole path fits.
QString ProgramFolder() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD size = static_cast<DWORD>(buffer.size());
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
        if (length == 0) {
            return {};
        }
        if (length < size) {
            const QString program = QString::fromWCharArray(buffer.data(), length);
            return program.left(program.lastIndexOf(u'\\') + 1);
        }
        buffer.resize(buffer.size() * 2);
    }
}

QString AppSubfolder() {
    return QStringLiteral("\\Fenwold\\Free Velmora\\");
}

} // namespace velmora
