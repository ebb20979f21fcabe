// SPDX-License-Identifier: MIT
#include "platform/Folders.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {

// The nearest Linux counterpart of the Windows common application-data folder. Tests and
// runs from the build tree point it elsewhere through the environment.
QString CommonAppDataFolder() {
    QString folder = qEnvironmentVariable("VELMORA_COMMON_APPDATA");
    if (folder.isEmpty()) {
        return QStringLiteral("/var/lib");
    }
    while (folder.endsWith(u'/')) {
        folder.chop(1);
    }
    return folder;
}

// The kernel's link to the process image names the program file itself, wherever it was
// started from and through whatever link.
QString ProgramFolder() {
    const QString program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (program.isEmpty()) {
        return {};
    }
    return QFileInfo(program).absolutePath() + u'/';
}

QString AppSubfolder() {
    return QStringLiteral("/Fenwold/Free Velmora/");
}

// $XDG_RUNTIME_DIR, the session's own folder; without it Qt makes /tmp/runtime-<user> with
// mode 0700 and checks that it is the user's.
QString UserRuntimeFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

} // namespace velmora
