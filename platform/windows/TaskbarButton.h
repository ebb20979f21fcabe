// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

namespace velmora {

/// Takes the taskbar button and the Alt+Tab entry away from the hidden application window
/// that owns every form: hides it, swaps its extended style from an application window to a
/// tool window, and shows it again.
void SetupTaskbarButton(HWND applicationWindow);

/// The main window's extended style at creation, from the defaults the toolkit chose: an
/// application window, never a tool window, so it has a taskbar button of its own although
/// the application window owns it.
DWORD MainWindowExStyle(DWORD defaultExStyle);

} // namespace velmora
