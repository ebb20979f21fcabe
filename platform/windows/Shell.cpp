// SPDX-License-Identifier: MIT
#include "platform/Shell.h"

#include "platform/windows/ShellLink.h"

#include <string>

namespace velmora {

void SystemBeep() {
    MessageBeep(MB_OK);
}

bool ShellOpen(const QString& address) {
    return ShellOpenAddress(address.toStdWString(), SystemShellCalls());
}

} // namespace velmora
