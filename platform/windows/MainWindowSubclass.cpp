// SPDX-License-Identifier: MIT
#include "MainWindowSubclass.h"

#include "MainWindowMessages.h"

#include <commctrl.h>

namespace velmora {

namespace {

constexpr UINT_PTR SubclassId = 0x564D; // one wrapping of this kind per window

// The size travels in the wrapping's own data word, so nothing outlives the window.
DWORD_PTR PackSize(SIZE size) {
    // Width goes in the upper 32 bits, height in the lower: 664 by 464 packs to
    // 0x00000298000001D0. Casting through DWORD keeps a negative height from sign-extending over
    // the width. The shift needs a 64-bit DWORD_PTR.
    return (static_cast<DWORD_PTR>(static_cast<DWORD>(size.cx)) << 32) |
           static_cast<DWORD>(size.cy);
}

SIZE UnpackSize(DWORD_PTR data) {
    return SIZE{static_cast<LONG>(static_cast<DWORD>(data >> 32)),
                static_cast<LONG>(static_cast<DWORD>(data & 0xFFFFFFFF))};
}

LRESULT CALLBACK MainWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR id, DWORD_PTR data) {
    switch (message) {
    case WM_SYSCOMMAND:
        if (HandleSysCommand(window, wParam)) {
            return 0;
        }
        break;
    case WM_GETMINMAXINFO: {
        // The rest of the chain runs first, since a minimum set before it could be overwritten.
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        ApplyMinTrackSize(*reinterpret_cast<MINMAXINFO*>(lParam), UnpackSize(data));
        return result;
    }
    case WM_NCDESTROY:
        // The break still passes this last message down the chain.
        RemoveWindowSubclass(window, &MainWindowProcedure, id);
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

bool InstallMainWindowHandlers(HWND mainWindow, SIZE minTrackSize) {
    // Procedure and id together identify a wrapping, so a second call only swaps the data word.
    return SetWindowSubclass(mainWindow, &MainWindowProcedure, SubclassId,
                             PackSize(minTrackSize)) != FALSE;
}

} // namespace velmora
