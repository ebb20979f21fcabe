// SPDX-License-Identifier: MIT
#include "platform/Shell.h"

#include "platform/windows/ShellLink.h"

#include <string>

namespace velmora {

void SystemBeep() {
    MessageBeep(MB_OK);
}

void ShellOpen(const QString& address, QObject& /*owner*/, std::function<void()> refused) {
    // The shell answers before it returns.
    if (!ShellOpenAddress(address.toStdWString(), SystemShellCalls()) && refused) {
        refused();
    }
}

} // namespace velmora
