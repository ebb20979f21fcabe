// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

namespace velmora {

/// The main window's smallest outer size, frame, title bar and menu bar included.
inline constexpr LONG MinTrackWidth = 664;
inline constexpr LONG MinTrackHeight = 464;

/// WM_SYSCOMMAND of the main window. Minimise and restore act on the main window itself (the
/// default would minimise the whole application through its hidden owner window); true when
/// the command was handled so, and the message's result is 0. Any other command is left to
/// the default processing.
bool HandleSysCommand(HWND mainWindow, WPARAM command);

/// WM_GETMINMAXINFO of the main window, after the default processing filled the structure:
/// sets the smallest tracking size and leaves every other member as it is.
void ApplyMinTrackSize(MINMAXINFO& info, SIZE minTrackSize = {MinTrackWidth, MinTrackHeight});

} // namespace velmora
