// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace velmora {

/// The shell's common (all users) application-data folder, without a trailing separator;
/// empty when the shell cannot tell.
std::wstring CommonAppDataPath();

/// The folder of the running program file with its trailing separator; empty when the
/// system cannot tell.
std::wstring ProgramFolderPath();

} // namespace velmora
