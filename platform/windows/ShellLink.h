// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <windows.h>

namespace velmora {

/// The two shell services a link needs; tests put their own in place of the system's.
struct TShellCalls {
    HINSTANCE(WINAPI* Execute)
    (HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder,
     INT show) = nullptr;
    BOOL(WINAPI* Beep)(UINT sound) = nullptr;
};

/// ShellExecuteW and MessageBeep.
TShellCalls SystemShellCalls();

/// The longest address handed to the shell, in UTF-16 units; longer ones are cut.
inline constexpr std::size_t MaxShellAddressLength = 1023;

/// Hands at most the first 1023 characters of `address` to the shell's "open" verb, with no
/// owner window, parameters or working folder, in the normal show state. True when the shell
/// reports success (a result above 32).
bool ShellOpenAddress(std::wstring_view address, const TShellCalls& shell);

/// A link's click: nothing for an empty address; otherwise opens it and sounds the default
/// beep once when the shell refuses.
void OpenLink(std::wstring_view address, const TShellCalls& shell);

} // namespace velmora
