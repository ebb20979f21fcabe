// SPDX-License-Identifier: MIT
#pragma once

#include <X11/Xlib.h>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// A window that is, or was, a child of the root window, as another client sees it.
struct TTopLevelWindow {
    using TTime = std::chrono::steady_clock::time_point;

    Window Id = 0;
    std::string Title; // _NET_WM_NAME, else WM_NAME, as UTF-8
    bool OverrideRedirect = false;
    bool Mapped = false;
    int X = 0; // outer edge, border included, in root coordinates
    int Y = 0;
    int Width = 0;
    int Height = 0;
    std::optional<TTime> FirstMapped;
    std::optional<TTime> TitleSince;   // when the current title was first seen
    std::optional<TTime> FirstPainted; // first drawing inside it while mapped
};

/// Watches the top-level windows of an X display and closes one the way a window manager's
/// close button does. It plays the window manager's part, so it expects none to be running:
/// top-level windows stay children of the root window.
///
/// First paint is taken from the DAMAGE extension. One damage object on the root window,
/// created before the program starts, hears every drawing into any window that shares the
/// screen's pixmap, so no paint can slip by before a per-window object would exist. A damaged
/// rectangle counts for each mapped window it overlaps.
class TX11WindowDriver {
public:
    /// Connects to $DISPLAY. Throws std::runtime_error without a display or DAMAGE.
    TX11WindowDriver();
    ~TX11WindowDriver();
    TX11WindowDriver(const TX11WindowDriver&) = delete;
    TX11WindowDriver& operator=(const TX11WindowDriver&) = delete;

    /// Handles the events that arrive before `deadline`; returns after the first batch.
    void pump(std::chrono::steady_clock::time_point deadline);

    /// Every window mapped so far, in the order of its first map.
    std::vector<TTopLevelWindow> mappedWindows() const;

    /// The mapped, managed window whose title is `title`, if there is one.
    std::optional<TTopLevelWindow> visibleWindowTitled(const std::string& title) const;

    /// Sends WM_PROTOCOLS / WM_DELETE_WINDOW with a current server timestamp. Throws
    /// std::runtime_error if the window does not take part in that protocol.
    void sendDeleteWindow(Window window);

private:
    TTopLevelWindow* find(Window window);
    TTopLevelWindow& track(Window window, bool overrideRedirect);
    void handle(const XEvent& event, TTopLevelWindow::TTime now);
    void readTitle(TTopLevelWindow& window, TTopLevelWindow::TTime now);
    std::optional<std::string> property(Window window, Atom name);
    Time serverTime();

    Display* m_display = nullptr;
    Window m_root = 0;
    Window m_clockWindow = 0; // ours, unmapped: a property change on it yields a timestamp
    int m_damageEventBase = 0;
    Atom m_netWmName = 0;
    Atom m_wmName = 0;
    Atom m_wmProtocols = 0;
    Atom m_wmDeleteWindow = 0;
    Atom m_clockProperty = 0;
    std::vector<TTopLevelWindow> m_windows; // in creation order
    std::vector<Window> m_mapOrder;
};

} // namespace velmora
