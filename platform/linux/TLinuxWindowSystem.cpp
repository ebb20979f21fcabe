// SPDX-License-Identifier: MIT
#include "TFrameExtentsWatcher.h"
#include "X11FrameExtents.h"
#include "X11WindowType.h"
#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace velmora {

namespace {

/// Long enough for a window manager on the same machine, short enough that a hung one costs
/// the start-up little.
constexpr std::chrono::milliseconds FrameExtentsWait{100};

/// The X server's connection, or null on any other Qt platform. The offscreen platform has the
/// X11 interface too, with no connection behind it.
xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

/// A Linux desktop under X11 (or any other Qt platform, where the frame is unknown).
class TLinuxWindowSystem : public TWindowSystem {
public:
    void SetupTaskbarButton(QWidget& /*mainWindow*/) override {
        // Nothing to do: every top-level window without an owner gets its own entry in the
        // desktop's task list, and the program creates no hidden window that would get one.
    }

    bool IsGlassEnabled() override {
        // X11 window managers draw no glass that a program could extend into its client area.
        return false;
    }

    void ExtendGlassFrame(QWidget& /*window*/, const QMargins& /*margins*/) override {
        // Nothing to extend: there is no glass (see IsGlassEnabled).
    }

    void CreateVistaAltFix(QWidget& /*owner*/) override {
        // Nothing to create: Qt draws the keyboard cues itself and repaints a control when
        // they change, so no window is left showing stale underlines.
    }

    void SetMinimumTrackingSize(QWidget& /*window*/, const QSize& /*outerSize*/) override {
        // Nothing a program can say: an X11 window manager takes size hints for the client
        // window only and draws frames of its own thickness. The main window's fixed size
        // (minimum = maximum = its client size, in WM_NORMAL_HINTS) is the hint it gets.
    }

    QMargins FrameMargins(QWidget& window) override {
        const QWindow* handle = window.windowHandle();
        if (handle && handle->isVisible()) {
            return handle->frameMargins();
        }
        xcb_connection_t* connection = X11Connection();
        if (connection == nullptr) {
            return {};
        }
        const auto extents = QueryFrameExtents(
            connection, static_cast<xcb_window_t>(window.winId()), FrameExtentsWait);
        if (!extents) {
            return {};
        }
        return QMargins(static_cast<int>(extents->Left), static_cast<int>(extents->Top),
                        static_cast<int>(extents->Right), static_cast<int>(extents->Bottom));
    }

    void WhenFrameStated(QWidget& window, std::function<void(const QMargins&)> stated) override {
        xcb_connection_t* connection = X11Connection();
        if (connection == nullptr) {
            return;
        }
        // Owned by the window, so it ends with it.
        new TFrameExtentsWatcher(connection, window, std::move(stated));
    }

    void KeepDialogPlacement(QWidget& dialog) override {
        // Window managers keep a window announced as a dialog wholly on the screen (openbox
        // does, whatever position the program asked for); one announced as a normal window
        // is left where the program puts it. Qt's WM_TRANSIENT_FOR for the dialog stays, so
        // it is still kept above the main window.
        xcb_connection_t* connection = X11Connection();
        if (connection == nullptr) {
            return;
        }
        AnnounceAsNormalWindow(connection, static_cast<xcb_window_t>(dialog.winId()));
        // No longer a dialog to the window manager, it would get the buttons of a normal
        // window; the Motif hints say it has none.
        AnnounceFixedDialogFrame(connection, static_cast<xcb_window_t>(dialog.winId()));
    }
};

} // namespace

std::unique_ptr<TWindowSystem> CreateSystemWindowSystem() {
    return std::make_unique<TLinuxWindowSystem>();
}

} // namespace velmora
