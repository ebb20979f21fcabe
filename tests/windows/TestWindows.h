// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

namespace velmora {

/// A real window for tests, destroyed with the object unless the test destroyed it first.
/// Its procedure counts the WM_PAINT it receives. As a toolkit's main window it minimises
/// its owner (the whole application) on the minimise command and puts sizes of its own into
/// WM_GETMINMAXINFO, which the main window's handlers must override.
class TTestWindow {
public:
    struct TOptions {
        DWORD ExStyle = 0;
        DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE;
        HWND Parent = nullptr; // the owner of a top-level window, the parent of a child
        int Width = 300;
        int Height = 200;
        bool ToolkitMainWindow = false;
    };

    explicit TTestWindow(const TOptions& options);
    ~TTestWindow();
    TTestWindow(const TTestWindow&) = delete;
    TTestWindow& operator=(const TTestWindow&) = delete;

    HWND Handle() const { return m_state.Handle; }
    int Paints() const { return m_state.Paints; }
    /// Handles all pending messages, painting included.
    static void PumpMessages();

    /// What the toolkit's own WM_GETMINMAXINFO handling puts in.
    static constexpr POINT ToolkitMinTrackSize{100, 90};
    static constexpr POINT ToolkitMaxTrackSize{1234, 987};

private:
    struct TState {
        HWND Handle = nullptr;
        int Paints = 0;
        bool ToolkitMainWindow = false;
    };

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);

    TState m_state;
};

} // namespace velmora
