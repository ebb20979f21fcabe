// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace velmora {

/// The full path of the values file: `appDataFolder` + `appSubfolder` + "qelvin.ini", with
/// nothing added, so an empty data folder gives a path from the root.
inline QString ValuesFilePath(const QString& appDataFolder, const QString& appSubfolder) {
    return appDataFolder + appSubfolder + QStringLiteral("qelvin.ini");
}

} // namespace velmora
