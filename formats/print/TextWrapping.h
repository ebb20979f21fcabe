// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QStringList>

namespace velmora {

/// `text` broken into lines no wider than `width` as `font` measures on `device`: at spaces
/// where it can, inside a word too long for a line; a line feed always ends a line, and the
/// spaces that line up a text table are kept.
QStringList WrappedLines(const QString& text, const QFont& font, qreal width, QPaintDevice* device);

/// The flags QPainter::drawText takes for `alignment`.
inline int TextFlags(Qt::Alignment alignment) {
    return static_cast<int>(alignment.toInt());
}

} // namespace velmora
