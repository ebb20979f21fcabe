// SPDX-License-Identifier: MIT
#include "TestWindows.h"

namespace velmora {

namespace {

constexpr wchar_t ClassName[] = L"VelmoraTestWindow";

void RegisterOnce(WNDPROC procedure) {
    static const bool registered = [procedure] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = ClassName;
        return RegisterClassW(&windowClass) != 0;
    }();
    static_cast<void>(registered);
}

} // namespace

TTestWindow::TTestWindow(const TOptions& options) {
    RegisterOnce(&WindowProcedure);
    m_state.ToolkitMainWindow = options.ToolkitMainWindow;
    CreateWindowExW(options.ExStyle, ClassName, L"Test", options.Style, 10, 10, options.Width,
                    options.Height, options.Parent, nullptr, GetModuleHandleW(nullptr), &m_state);
    PumpMessages();
}

TTestWindow::~TTestWindow() {
    if (m_state.Handle != nullptr) {
        DestroyWindow(m_state.Handle);
    }
}

void TTestWindow::PumpMessages() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

LRESULT CALLBACK TTestWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* state = static_cast<TState*>(create->lpCreateParams);
        state->Handle = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    }
    auto* state = reinterpret_cast<TState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (state == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        ++state->Paints;
        return 0;
    }
    case WM_SYSCOMMAND:
        if (state->ToolkitMainWindow && (wParam & 0xFFF0) == SC_MINIMIZE) {
            ShowWindow(GetWindow(window, GW_OWNER), SW_MINIMIZE);
            return 0;
        }
        break;
    case WM_GETMINMAXINFO:
        if (state->ToolkitMainWindow) {
            auto& info = *reinterpret_cast<MINMAXINFO*>(lParam);
            info.ptMinTrackSize = ToolkitMinTrackSize;
            info.ptMaxTrackSize = ToolkitMaxTrackSize;
            return 0;
        }
        break;
    case WM_NCDESTROY:
        state->Handle = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace velmora
