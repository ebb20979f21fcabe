// SPDX-License-Identifier: MIT
#include "ShellLink.h"

// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <string>

namespace velmora {

TShellCalls SystemShellCalls() {
    return TShellCalls{&ShellExecuteW, &MessageBeep};
}

bool ShellOpenAddress(std::wstring_view address, const TShellCalls& shell) {
    std::wstring kept(address.substr(0, MaxShellAddressLength));
    // A cut between the two halves of a surrogate pair would hand the shell a broken character.
    if (kept.size() < address.size() && !kept.empty() && kept.back() >= 0xD800 &&
        kept.back() <= 0xDBFF) {
        kept.pop_back();
    }
    const HINSTANCE result =
        shell.Execute(nullptr, L"open", kept.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

void OpenLink(std::wstring_view address, const TShellCalls& shell) {
    if (address.empty()) {
        return;
    }
    if (!ShellOpenAddress(address, shell)) {
        shell.Beep(MB_OK);
    }
}

} // namespace velmora
