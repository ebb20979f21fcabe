// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

namespace velmora {

/// A real window for tests, destroyed with the object unless the test destroyed it first.
/// Its procedure counts the WM_PAINT it receives and, for a main window, hands WM_SYSCOMMAND
/// and WM_GETMINMAXINFO to the main window's handlers.
class TTestWindow {
public:
    struct TOptions {
        DWORD ExStyle = 0;
        DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;
        HWND Parent = nullptr; // the owner of a top-level window, the parent of a child
        int Width = 300;
        int Height = 200;
        bool MainWindowHandlers = false;
    };

    explicit TTestWindow(const TOptions& options);
    ~TTestWindow();
    TTestWindow(const TTestWindow&) = delete;
    TTestWindow& operator=(const TTestWindow&) = delete;

    HWND Handle() const { return m_state.Handle; }
    int Paints() const { return m_state.Paints; }
    /// Handles all pending messages, painting included.
    static void PumpMessages();

private:
    struct TState {
        HWND Handle = nullptr;
        int Paints = 0;
        bool MainWindowHandlers = false;
    };

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

    TState m_state;
};

} // namespace velmora
