// SPDX-License-Identifier: MIT
#include "uVistaFuncs.h"

#include <array>
#include <string>
#include <uxtheme.h>

namespace velmora {

namespace {

using TDwmIsCompositionEnabled = HRESULT(WINAPI*)(BOOL* enabled);
using TDwmExtendFrameIntoClientArea = HRESULT(WINAPI*)(HWND window, const MARGINS* margins);

constexpr LONG GlassBottomMargin = 24;

// By its full path in the system folder: a file of that name planted beside the program or in
// the working folder is never loaded. (The flag that asks the loader for the same is missing
// on Vista and 7 without an update.)
HMODULE LoadDwmApiFromSystemFolder() {
    std::array<char, MAX_PATH> folder{};
    const UINT length = GetSystemDirectoryA(folder.data(), MAX_PATH);
    if (length == 0 || length >= MAX_PATH) {
        return nullptr;
    }
    const std::string path = std::string(folder.data(), length) + "\\dwmapi.dll";
    return LoadLibraryA(path.c_str());
}

template <typename TFunction>
TFunction Lookup(const TVistaCalls& calls, HMODULE library, const char* name) {
    return reinterpret_cast<TFunction>(
        reinterpret_cast<void*>(calls.GetProcAddress(library, name)));
}

} // namespace

TVistaCalls SystemVistaCalls() {
    return TVistaCalls{&::GetVersionExA, &LoadDwmApiFromSystemFolder, &::GetProcAddress,
                       &::FreeLibrary};
}

bool IsVistaOrLater(const TVistaCalls& calls) {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
    calls.GetVersionExA(&info);
    return info.dwMajorVersion >= 6;
}

bool IsGlassEnabled(const TVistaCalls& calls) {
    if (!IsVistaOrLater(calls)) {
        return false;
    }
    const HMODULE library = calls.LoadDwmApi();
    if (library == nullptr) {
        return false;
    }
    BOOL enabled = FALSE;
    if (const auto isCompositionEnabled =
            Lookup<TDwmIsCompositionEnabled>(calls, library, "DwmIsCompositionEnabled")) {
        // Its own result is not examined: a failing call leaves `enabled` false.
        isCompositionEnabled(&enabled);
    }
    calls.FreeLibrary(library);
    return enabled != FALSE;
}

void ExtendGlassFrame(HWND window, const RECT& margins, const TVistaCalls& calls) {
    if (!IsVistaOrLater(calls) || !IsGlassEnabled(calls)) {
        return;
    }
    const HMODULE library = calls.LoadDwmApi();
    if (library == nullptr) {
        return;
    }
    if (const auto extendFrame =
            Lookup<TDwmExtendFrameIntoClientArea>(calls, library, "DwmExtendFrameIntoClientArea")) {
        MARGINS frame{};
        frame.cxLeftWidth = margins.left;
        frame.cxRightWidth = margins.right;
        frame.cyTopHeight = margins.top;
        frame.cyBottomHeight = margins.bottom;
        extendFrame(window, &frame);
    }
    calls.FreeLibrary(library);
}

bool SetupGlassFrame(HWND mainWindow, const TVistaCalls& calls) {
    if (!IsGlassEnabled(calls)) {
        return false;
    }
    ExtendGlassFrame(mainWindow, RECT{0, 0, 0, GlassBottomMargin}, calls);
    return true;
}

} // namespace velmora
