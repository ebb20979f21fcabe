// SPDX-License-Identifier: MIT
#pragma once

#include <QProcessEnvironment>
#include <QString>

namespace velmora {

/// The folder the program under test takes as the machine's common application data, for a
/// test whose own temporary folder is `testFolder`.
QString CommonAppDataForTest(const QString& testFolder);

/// Points a run of the program at that folder.
void PointAtCommonAppData(QProcessEnvironment& environment, const QString& testFolder);

} // namespace velmora
