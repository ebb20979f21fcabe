// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

namespace velmora {

class TWindowSystem;

/// Whether a centred position is kept at the screen's origin or may lie beyond it.
enum class TClamp { AtOrigin, No };

/// The outer top-left of a window of outer size `size` centred over `over`: each offset is
/// half the difference of the sizes, rounded toward zero.
QPoint CenteredPosition(const QRect& over, const QSize& size, TClamp clamp);

/// Centres the top-level `window`, not yet shown, over `over` by its outer edges, with the
/// frame the window system will draw around it.
void CentreOver(QWidget& window, const QRect& over, TClamp clamp, TWindowSystem& windowSystem);

/// Shows `dialog` modally, kept above `owner` and centred over `ownerBounds` (unclamped), where
/// the window system then leaves it, and releases it once its modal loop has ended, exactly
/// once, also when the loop ends by an exception.
void ShowCenteredModally(QDialog& dialog, const QWidget& owner, const QRect& ownerBounds,
                         TWindowSystem& windowSystem);

} // namespace velmora
