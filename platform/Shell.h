// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace velmora {

/// The system's default beep.
void SystemBeep();

/// Hands a web address, "mailto:" address or file to the shell's "open"; false when the shell
/// refuses it.
bool ShellOpen(const QString& address);

} // namespace velmora
