// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace velmora {

class TWindowSystem;

/// The top-left corner of a window whose outer size is `frameSize`, centred in `area` and
/// kept wholly inside it; a window larger than the area keeps its top-left corner in view,
/// where its title bar and menu are.
QPoint CentredFramePosition(const QSize& frameSize, const QRect& area);

/// The client rectangle of a window of `clientSize` inside a frame of `frame`, placed so that
/// its outer rectangle is at CentredFramePosition in `area`.
QRect CentredClientRect(const QSize& clientSize, const QMargins& frame, const QRect& area);

/// Places the top-level `window`, not yet shown, centred on the usable area of the screen
/// that holds the pointer (the primary screen when no screen does), by its outer edges as
/// far as the window system can tell them in advance, so it appears in place without a move;
/// where it could not tell, the window is moved into place once the frame is known.
void CentreOnPointerScreen(QWidget& window, TWindowSystem& windowSystem);

} // namespace velmora
