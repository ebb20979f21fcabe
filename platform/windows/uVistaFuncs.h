// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

namespace velmora {

/// The system functions the version and glass checks call; tests put their own in place of
/// the system's. `LoadDwmApi` loads "dwmapi.dll" or returns null.
struct TVistaCalls {
    BOOL(WINAPI* GetVersionExA)(LPOSVERSIONINFOA info) = nullptr;
    HMODULE (*LoadDwmApi)() = nullptr;
    FARPROC(WINAPI* GetProcAddress)(HMODULE library, LPCSTR name) = nullptr;
    BOOL(WINAPI* FreeLibrary)(HMODULE library) = nullptr;
};

/// The system's functions. "dwmapi.dll" is loaded from the system folder only, never from
/// the program's folder or the working folder.
TVistaCalls SystemVistaCalls();

/// True when the running Windows has a major version of 6 or more.
bool IsVistaOrLater(const TVistaCalls& calls);

/// True when desktop composition is on. Loads "dwmapi.dll" for the check and frees it again;
/// a missing library or DwmIsCompositionEnabled means no composition.
bool IsGlassEnabled(const TVistaCalls& calls);

/// Extends the window frame into the client area by the rectangle's four numbers as margins
/// (left, top, right, bottom), where composition is on. Loads and frees "dwmapi.dll"; a
/// missing DwmExtendFrameIntoClientArea leaves the frame as it is.
void ExtendGlassFrame(HWND window, const RECT& margins, const TVistaCalls& calls);

/// The main window's glass: 24 pixels at the bottom, nothing elsewhere, where composition is
/// on. True when glass is on, so the caller colours the toolbar panel for it.
bool SetupGlassFrame(HWND mainWindow, const TVistaCalls& calls);

} // namespace velmora
