// SPDX-License-Identifier: MIT
#include "WindowPlacement.h"

#include "platform/WindowSystem.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace velmora {

namespace {

int CentredStart(int size, int areaStart, int areaSize) {
    const int centred = areaStart + (areaSize - size) / 2;
    // Clamped at the far edge first, so a window larger than the area ends at its near edge.
    return std::max(areaStart, std::min(centred, areaStart + areaSize - size));
}

QScreen* ScreenUnderPointer() {
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
        return screen;
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

QPoint CentredFramePosition(const QSize& frameSize, const QRect& area) {
    return {CentredStart(frameSize.width(), area.x(), area.width()),
            CentredStart(frameSize.height(), area.y(), area.height())};
}

QRect CentredClientRect(const QSize& clientSize, const QMargins& frame, const QRect& area) {
    const QPoint framePosition = CentredFramePosition(clientSize.grownBy(frame), area);
    return {framePosition + QPoint(frame.left(), frame.top()), clientSize};
}

void CentreOnPointerScreen(QWidget& window, TWindowSystem& windowSystem) {
    QScreen* screen = ScreenUnderPointer();
    if (!screen) {
        return;
    }
    window.setScreen(screen);
    // The fixed size is final once the window and its menu bar are polished and the layout
    // has run; the window manager's estimate of the frame depends on that size being fixed
    // (no resize handle), so the question comes after. It may create the native window.
    window.ensurePolished();
    if (QLayout* layout = window.layout()) {
        layout->activate();
    }
    // Placed by its client rectangle: the window system keeps the client where it is put and
    // draws the frame around it, whether or not the frame was known in advance.
    window.setGeometry(CentredClientRect(window.size(), windowSystem.FrameMargins(window),
                                         screen->availableGeometry()));
    // A window manager too busy to tell its frame in advance leaves the window placed as if it
    // had none, off centre by half the title bar; once it has framed the window, the frame it
    // states puts it right. With the frame known in advance this changes nothing.
    windowSystem.WhenFrameStated(
        window, [&window, area = screen->availableGeometry()](const QMargins& frame) {
            const QRect centred = CentredClientRect(window.size(), frame, area);
            if (window.geometry() != centred) {
                window.setGeometry(centred);
            }
        });
}

} // namespace velmora
