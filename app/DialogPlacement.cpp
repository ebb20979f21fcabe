// SPDX-License-Identifier: MIT
#include "DialogPlacement.h"

#include "dialogs/TModalLoop.h"
#include "platform/WindowSystem.h"

#include <QDialog>
#include <QPointer>
#include <QScopeGuard>
#include <QWindow>
#include <algorithm>

namespace velmora {

QPoint CenteredPosition(const QRect& over, const QSize& size, TClamp clamp) {
    // C++ division rounds toward zero: -153 / 2 is -76.
    QPoint position(over.left() + (over.width() - size.width()) / 2,
                    over.top() + (over.height() - size.height()) / 2);
    if (clamp == TClamp::AtOrigin) {
        position.setX(std::max(position.x(), 0));
        position.setY(std::max(position.y(), 0));
    }
    return position;
}

void CentreOver(QWidget& window, const QRect& over, TClamp clamp, TWindowSystem& windowSystem) {
    const QMargins frame = windowSystem.FrameMargins(window);
    const QPoint outer = CenteredPosition(over, window.size().grownBy(frame), clamp);
    // Placed by its client rectangle: the window manager keeps the client where it is put
    // and draws the frame around it, so the dialog appears in place without a move.
    window.setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), window.size()));
}

void ShowCenteredModally(QDialog& dialog, const QWidget& owner, const QRect& ownerBounds,
                         TWindowSystem& windowSystem) {
    const QPointer<QDialog> shown(&dialog);
    // Freed once the events already queued for it are handled. A dialog that frees itself
    // on closing has asked for the same, and is still freed once.
    const auto release = qScopeGuard([&shown] {
        if (shown) {
            shown->deleteLater();
        }
    });
    // Kept above the main window, though made without a parent that would own it.
    static_cast<void>(dialog.winId());
    dialog.windowHandle()->setTransientParent(owner.windowHandle());
    windowSystem.KeepDialogPlacement(dialog);
    CentreOver(dialog, ownerBounds, TClamp::No, windowSystem);
    TModalLoop::Run(dialog);
}

} // namespace velmora
