// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QSize>
#include <functional>
#include <memory>

class QWidget;

namespace velmora {

/// What the desktop's window system does for the main window beyond what Qt gives every
/// window: its taskbar button, a glass frame, a repaint after keyboard-cue changes, a minimum
/// outer size, and the frame it will draw around a window.
///
/// Each operation takes the Qt window it concerns; an implementation that needs the native
/// window asks it for `winId()` (which creates the native window if it does not exist yet)
/// and hands that handle to functions of its own that need no Qt. Where a system has nothing
/// to do for an operation, its implementation says why and does nothing.
class TWindowSystem {
public:
    virtual ~TWindowSystem() = default;

    /// Makes `mainWindow` the program's one entry in the taskbar and the task switcher.
    /// Called first in the start-up, before the window has been shown.
    virtual void SetupTaskbarButton(QWidget& mainWindow) = 0;

    /// True where the desktop composes windows and draws their frames as glass.
    virtual bool IsGlassEnabled() = 0;

    /// Extends the frame of `window` into its client area by `margins` pixels on each side.
    /// Does nothing where there is no glass.
    virtual void ExtendGlassFrame(QWidget& window, const QMargins& margins) = 0;

    /// Creates the `TVistaAltFix` component owned by `owner` (it dies with it): it repaints a
    /// window of the program and all its controls at the next idle moment after the system
    /// has switched the keyboard cues (accelerator underlines) of that window. Creates
    /// nothing where the system repaints those cues itself.
    virtual void CreateVistaAltFix(QWidget& owner) = 0;

    /// Keeps the outer size of `window` (frame, title bar and menu bar included) at least
    /// `outerSize` while it is not minimised, where the window system lets a program say so.
    virtual void SetMinimumTrackingSize(QWidget& window, const QSize& outerSize) = 0;

    /// The thickness of the frame the window system draws around the top-level `window` on
    /// each side. Known before the window is first shown where the system can tell in
    /// advance, so the window can be placed by its outer edges without a visible move;
    /// zero where there is no frame or the system cannot tell.
    virtual QMargins FrameMargins(QWidget& window) = 0;

    /// Calls `stated` once, with the frame's thickness on each side, when the window manager
    /// next states the frame it draws around the top-level `window`: on X11 when it frames
    /// the window, or answers a request for its estimate late. A window placed while the frame
    /// was not known yet can then be put right. Never calls it where the frame is always
    /// known in advance. Tied to `window`: nothing is called once the window is gone.
    virtual void WhenFrameStated(QWidget& window, std::function<void(const QMargins&)> stated) = 0;

    /// Lets the window manager show the dialog `dialog`, not yet shown, exactly where the
    /// program puts it, partly beyond the screen's edges included, while still keeping it
    /// above the window it belongs to, and with the dialog's fixed frame: a title and no
    /// title-bar buttons. It may create the native window.
    virtual void KeepDialogPlacement(QWidget& dialog) = 0;
};

/// The window system of the desktop the program runs on.
std::unique_ptr<TWindowSystem> CreateSystemWindowSystem();

} // namespace velmora
