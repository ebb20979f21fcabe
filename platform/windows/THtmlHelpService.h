// SPDX-License-Identifier: MIT
#pragma once

#include "platform/HelpService.h"

#include <windows.h>

namespace velmora {

/// Help through the HTML Help API of "hhctrl.ocx", loaded on the first request. When the
/// library cannot be loaded or lacks HtmlHelpA, every request does nothing.
class THtmlHelpService final : public THelpService {
public:
    THtmlHelpService() = default;
    ~THtmlHelpService() override;
    THtmlHelpService(const THtmlHelpService&) = delete;
    THtmlHelpService& operator=(const THtmlHelpService&) = delete;

    void ShowContext(const QString& helpFile, int contextNumber) override;
    void ShowContents(const QString& helpFile) override;
    void QuitAll() override;

private:
    using THtmlHelpA = HWND(WINAPI*)(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);

    /// Loads the library on first use and initialises HTML Help before the first display.
    bool ReadyToDisplay();

    THtmlHelpA m_htmlHelp = nullptr;
    bool m_loadTried = false;
    bool m_initialized = false;
    DWORD m_cookie = 0;
};

} // namespace velmora
