// SPDX-License-Identifier: MIT
#include "TImage.h"

#include <QMouseEvent>

namespace velmora {

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
}

void TImage::setPicture(const QPixmap& picture) {
    setPixmap(picture);
    resize(picture.deviceIndependentSize().toSize());
}

void TImage::mousePressEvent(QMouseEvent* event) {
    // Taken, so the release comes back to the picture.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click) {
        Q_EMIT OnClick();
    }
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    // Taken, so the move is not handed on to the parent as well: the tooltip and the
    // application hint then belong to the picture, not to what holds it.
    event->accept();
    Q_EMIT OnMouseMove(event->position().toPoint());
}

} // namespace velmora
