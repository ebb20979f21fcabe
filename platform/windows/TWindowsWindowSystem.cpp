// SPDX-License-Identifier: MIT
#include "platform/WindowSystem.h"
#include "platform/windows/MainWindowSubclass.h"
#include "platform/windows/TVistaAltFixHost.h"
#include "platform/windows/TaskbarButton.h"
#include "platform/windows/uVistaFuncs.h"

#include <QWidget>
#include <QWindow>

namespace velmora {

namespace {

// Creates the native window if it does not exist yet.
HWND NativeWindow(QWidget& window) {
    return reinterpret_cast<HWND>(window.winId());
}

/// The Windows desktop, through the Win32 units beneath.
class TWindowsWindowSystem : public TWindowSystem {
public:
    void SetupTaskbarButton(QWidget& mainWindow) override {
        // Qt has no hidden application window owning the forms, so nothing is taken from one;
        // the main window gets the extended style that gives it its own taskbar button.
        const HWND window = NativeWindow(mainWindow);
        const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
        SetWindowLongW(window, GWL_EXSTYLE, static_cast<LONG>(MainWindowExStyle(style)));
    }

    bool IsGlassEnabled() override { return velmora::IsGlassEnabled(SystemVistaCalls()); }

    void ExtendGlassFrame(QWidget& window, const QMargins& margins) override {
        velmora::ExtendGlassFrame(
            NativeWindow(window),
            RECT{margins.left(), margins.top(), margins.right(), margins.bottom()},
            SystemVistaCalls());
    }

    void CreateVistaAltFix(QWidget& owner) override { new TVistaAltFixHost(owner); }

    void SetMinimumTrackingSize(QWidget& window, const QSize& outerSize) override {
        InstallMainWindowHandlers(NativeWindow(window),
                                  SIZE{outerSize.width(), outerSize.height()});
    }

    // Windows computes the frame from the window's styles as soon as the native window
    // exists, so it is known before the window is first shown.
    QMargins FrameMargins(QWidget& window) override {
        NativeWindow(window);
        const QWindow* handle = window.windowHandle();
        return handle != nullptr ? handle->frameMargins() : QMargins();
    }

    void WhenFrameStated(QWidget& /*window*/,
                         std::function<void(const QMargins&)> /*stated*/) override {
        // Nothing to wait for: Windows tells the frame before a window is first shown, so it
        // was placed by its true frame.
    }

    void KeepDialogPlacement(QWidget& /*dialog*/) override {
        // Nothing to do: Windows shows a window where the program puts it, beyond the
        // screen's edges too, and keeps an owned dialog above its owner by itself.
    }
};

} // namespace

std::unique_ptr<TWindowSystem> CreateSystemWindowSystem() {
    return std::make_unique<TWindowsWindowSystem>();
}

} // namespace velmora
