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

/// A folder of the user's own, that no other user may write, for marks that live only while a
/// program runs (the open window's mark that `import` looks for); empty when there is none.
QString UserRuntimeFolder();

} // namespace velmora
