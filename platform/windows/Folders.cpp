// SPDX-License-Identifier: MIT
#include "platform/Folders.h"

#include "platform/windows/SystemFolders.h"

namespace velmora {

// Turns the wide-string folder paths into QString; the subfolder brings its own leading and
// trailing backslash.
QString CommonAppDataFolder() {
    return QString::fromStdWString(CommonAppDataPath());
}

QString ProgramFolder() {
    return QString::fromStdWString(ProgramFolderPath());
}

QString AppSubfolder() {
    return QStringLiteral("\\Fenwold\\Free Velmora\\");
}

} // namespace velmora
