// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>

class QTextLayout;

namespace velmora {

/// A label that shows a calculated figure and never cuts it. It keeps its designed place
/// while the text fits; a longer text widens it around the same centre within the room it
/// is given, only beyond that is the font stepped down, and a text no single line can hold
/// wraps. Assistive technology reads the figure as the label's text and hears each change.
class TResultLabel : public QLabel {
    Q_OBJECT

public:
    /// `designed` is the label's place and size as designed, in its parent's coordinates;
    /// `room` the part of the parent it may take when a text needs more, the designed centre
    /// kept. `font` is the designed font, sized in pixels.
    TResultLabel(const QRect& designed, const QRect& room, const QFont& font,
                 QWidget* parent = nullptr);

    /// Shows a new figure and announces the change to assistive technology.
    void showResult(const QString& text);

    /// Where the character at `offset` is drawn, in the label's coordinates; empty when there
    /// is no such character.
    QRect characterBox(int offset) const;

    /// The character drawn at `point` (label coordinates), or -1 when there is none.
    int offsetAt(const QPoint& point) const;

    static constexpr int MinimumLegiblePixelSize = 8;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();
    void place(const QFont& font, int width, int height);
    qreal layOut(QTextLayout& layout) const;

    QRect m_designed;
    QRect m_room;
    QFont m_designedFont;
};

} // namespace velmora
