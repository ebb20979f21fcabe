// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace velmora {

/// The system's default beep.
void SystemBeep();

/// Hands a web address, "mailto:" address or file to the shell's "open". `refused` (may be
/// empty) runs once when the shell cannot open it: at once, or when the desktop has answered,
/// but never after `owner` is destroyed.
void ShellOpen(const QString& address, QObject& owner, std::function<void()> refused);

} // namespace velmora
