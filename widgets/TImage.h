// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QPixmap>

namespace velmora {

/// A picture that sizes itself to its pixmap and reports clicks and mouse moves.
class TImage : public QLabel {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    /// Shows `picture` and takes its size.
    void setPicture(const QPixmap& picture);

Q_SIGNALS:
    /// A press and a release of the left button, both over the picture.
    void OnClick();
    /// Every move of the mouse over the picture, at `position` in its coordinates.
    void OnMouseMove(const QPoint& position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace velmora
