// SPDX-License-Identifier: MIT
#include "TaskbarButton.h"

namespace velmora {

void SetupTaskbarButton(HWND applicationWindow) {
    ShowWindow(applicationWindow, SW_HIDE);
    const auto style = static_cast<DWORD>(GetWindowLongA(applicationWindow, GWL_EXSTYLE));
    const DWORD changed = (style & ~static_cast<DWORD>(WS_EX_APPWINDOW)) | WS_EX_TOOLWINDOW;
    SetWindowLongA(applicationWindow, GWL_EXSTYLE, static_cast<LONG>(changed));
    ShowWindow(applicationWindow, SW_SHOW);
}

DWORD MainWindowExStyle(DWORD defaultExStyle) {
    return (defaultExStyle & ~static_cast<DWORD>(WS_EX_TOOLWINDOW)) | WS_EX_APPWINDOW;
}

} // namespace velmora
