// SPDX-License-Identifier: MIT
#include "CliDataFolder.h"

namespace velmora {

// On Linux the program takes the folder from VELMORA_COMMON_APPDATA, so each test has its own.
QString CommonAppDataForTest(const QString& testFolder) {
    return testFolder;
}

void PointAtCommonAppData(QProcessEnvironment& environment, const QString& testFolder) {
    environment.insert(QStringLiteral("VELMORA_COMMON_APPDATA"), testFolder);
}

} // namespace velmora
