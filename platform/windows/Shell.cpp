// SPDX-License-Identifier: MIT
#include "platform/Shell.h"

#include <shellapi.h>
#include <windows.h>

namespace velmora {

void SystemBeep() {
    MessageBeep(0);
}

bool ShellOpen(const QString& address) {
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(nullptr, L"open", reinterpret_cast<LPCWSTR>(address.utf16()), nullptr,
                      nullptr, SW_SHOWNORMAL));
    // The shell reports success with a value above 32.
    return result > 32;
}

} // namespace velmora
