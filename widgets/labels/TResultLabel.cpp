// SPDX-License-Identifier: MIT
#include "TResultLabel.h"

#include "TResultLabelAccessible.h"

#include <QAccessible>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Room for the ink of bold glyphs that reaches past their advance, one pixel on each side.
constexpr int InkMargin = 2;

// Lays `text` out in lines no wider than `width`, centred, breaking between words where it
// can and anywhere else where it must. Returns the height of all lines.
qreal LayOutText(QTextLayout& layout, const QString& text, const QFont& font, qreal width) {
    layout.setText(text);
    layout.setFont(font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

int Ceil(qreal value) {
    return static_cast<int>(std::ceil(value));
}

// How far down from the top of a line the ink of `text` reaches: a line's full height would
// make the label taller than designed for descents the figures never use.
int InkHeight(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    return Ceil(metrics.ascent() + std::max(0.0, metrics.tightBoundingRect(text).bottom()));
}

int PixelSize(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

QFont OfPixelSize(const QFont& font, int pixelSize) {
    QFont sized(font);
    sized.setPixelSize(pixelSize);
    return sized;
}

// Widths with the parity of the designed width keep the centre on the same pixel.
int WithParityOf(int width, int designedWidth) {
    return (width - designedWidth) % 2 == 0 ? width : width + 1;
}

} // namespace

TResultLabel::TResultLabel(const QRect& designed, const QRect& room, const QFont& font,
                           QWidget* parent)
    : QLabel(parent), m_designed(designed), m_room(room), m_designedFont(font) {
    TResultLabelAccessible::Install();
    setTextFormat(Qt::PlainText);
    setFont(font);
    setGeometry(designed);
}

void TResultLabel::showResult(const QString& text) {
    const QString old = this->text();
    if (old == text) {
        return;
    }
    setText(text);
    fit();
    update();
    QAccessibleTextUpdateEvent change(this, 0, old, text);
    QAccessible::updateAccessibility(&change);
}

void TResultLabel::fit() {
    const QString shown = text();
    // Twice the designed centre, so an odd designed width loses no half pixel.
    const int centreTwice = 2 * m_designed.x() + m_designed.width();
    const int widest =
        std::max(m_designed.width(), std::min(centreTwice - 2 * m_room.x(),
                                              2 * (m_room.x() + m_room.width()) - centreTwice));

    QTextLayout layout;
    constexpr qreal Unlimited = 1e6;
    for (int size = PixelSize(m_designedFont); size >= MinimumLegiblePixelSize; --size) {
        const QFont font = OfPixelSize(m_designedFont, size);
        LayOutText(layout, shown, font, Unlimited);
        const qreal lineWidth = layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0;
        const int needed = Ceil(lineWidth) + InkMargin;
        if (needed <= widest) {
            place(font, needed, InkHeight(font, shown));
            return;
        }
    }
    // No line of legible size holds the text (only figures far beyond anything typed get
    // here): it wraps at the smallest legible size, smaller still if the room is too short.
    const int tallest = m_room.y() + m_room.height() - m_designed.y();
    for (int size = MinimumLegiblePixelSize;; --size) {
        const QFont font = OfPixelSize(m_designedFont, size);
        const int height = Ceil(LayOutText(layout, shown, font, widest - InkMargin));
        if (height <= tallest || size == 1) {
            place(font, widest, height);
            return;
        }
    }
}

void TResultLabel::place(const QFont& font, int width, int height) {
    const int placedWidth = std::max(m_designed.width(), WithParityOf(width, m_designed.width()));
    const int left = (2 * m_designed.x() + m_designed.width() - placedWidth) / 2;
    if (font != this->font()) {
        setFont(font);
    }
    setGeometry(left, m_designed.y(), placedWidth, std::max(m_designed.height(), height));
}

qreal TResultLabel::layOut(QTextLayout& layout) const {
    return LayOutText(layout, text(), font(), width() - InkMargin);
}

void TResultLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    QTextLayout layout;
    layOut(layout);
    layout.draw(&painter, QPointF(InkMargin / 2.0, 0));
}

QRect TResultLabel::characterBox(int offset) const {
    if (offset < 0 || offset >= text().size()) {
        return {};
    }
    QTextLayout layout;
    layOut(layout);
    const QTextLine line = layout.lineForTextPosition(offset);
    const qreal left = line.cursorToX(offset) + InkMargin / 2.0;
    const qreal right = line.cursorToX(offset + 1) + InkMargin / 2.0;
    return QRectF(QPointF(left, line.y()), QPointF(right, line.y() + line.height()))
        .toAlignedRect();
}

int TResultLabel::offsetAt(const QPoint& point) const {
    QTextLayout layout;
    layOut(layout);
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const qreal x = point.x() - InkMargin / 2.0;
        if (point.y() >= line.y() && point.y() < line.y() + line.height() &&
            x >= line.cursorToX(line.textStart()) &&
            x < line.cursorToX(line.textStart() + line.textLength())) {
            return line.xToCursor(x, QTextLine::CursorOnCharacter);
        }
    }
    return -1;
}

} // namespace velmora
