// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

namespace velmora {

/// Wraps the main window's procedure so that WM_SYSCOMMAND's minimise and restore act on the
/// main window itself, and WM_GETMINMAXINFO, after the toolkit's own handling, keeps the
/// outer size at least `minTrackSize`. The wrapping removes itself when the window is
/// destroyed. Installing again replaces the size. False when the window cannot be wrapped.
bool InstallMainWindowHandlers(HWND mainWindow, SIZE minTrackSize);

} // namespace velmora
