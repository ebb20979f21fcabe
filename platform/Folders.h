// SPDX-License-Identifier: MIT
#pragma once

#include "ValuesFilePath.h"

#include <QString>

namespace velmora {

/// The machine-wide (all users) application-data folder without a trailing separator, or
/// empty when the system cannot tell. Never created here.
QString CommonAppDataFolder();

/// The folder of the running program file with its trailing separator, as the system
/// reports the file of the process, never the working folder; empty when the system cannot
/// tell. Needs no QCoreApplication.
QString ProgramFolder();

/// The program's folder below the application-data folder, with a leading and a trailing
/// separator.
QString AppSubfolder();

} // namespace velmora
