// SPDX-License-Identifier: MIT
#include "CliDataFolder.h"

#include <QDir>

namespace velmora {

// On Windows the program always takes the system's ProgramData folder, which no variable of
// its own redirects; the tests run in a Wine prefix of their own, so that folder is theirs.
QString CommonAppDataForTest(const QString&) {
    return QDir::fromNativeSeparators(qEnvironmentVariable("ProgramData"));
}

void PointAtCommonAppData(QProcessEnvironment&, const QString&) {}

} // namespace velmora
