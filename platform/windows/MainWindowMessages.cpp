// SPDX-License-Identifier: MIT
#include "MainWindowMessages.h"

namespace velmora {

bool HandleSysCommand(HWND mainWindow, WPARAM command) {
    // The four lowest bits are the system's own.
    switch (command & 0xFFF0) {
    case SC_MINIMIZE:
        ShowWindow(mainWindow, SW_MINIMIZE);
        return true;
    case SC_RESTORE:
        ShowWindow(mainWindow, SW_RESTORE);
        return true;
    default:
        return false;
    }
}

void ApplyMinTrackSize(MINMAXINFO& info, SIZE minTrackSize) {
    info.ptMinTrackSize.x = minTrackSize.cx;
    info.ptMinTrackSize.y = minTrackSize.cy;
}

} // namespace velmora
