// SPDX-License-Identifier: MIT
#include "TOvcURL.h"

#include "platform/PlatformServices.h"

#include <QMouseEvent>
#include <QPalette>

namespace velmora {

TOvcURL::TOvcURL(TPlatformServices& services, QWidget* parent)
    : QLabel(parent), m_services(services) {
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setLinkColor(Qt::blue);
}

void TOvcURL::Click() {
    if (!m_url.isEmpty()) {
        // The desktop may answer after the label is gone; the services live as long as the
        // program.
        TPlatformServices& services = m_services;
        services.OpenDocument(m_url.left(MaxAddressLength), [&services] { services.Beep(); });
    }
    Q_EMIT OnClick();
}

void TOvcURL::setLinkColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

void TOvcURL::enterEvent(QEnterEvent* event) {
    setLinkColor(Qt::red);
    QLabel::enterEvent(event);
}

void TOvcURL::leaveEvent(QEvent* event) {
    setLinkColor(Qt::blue);
    QLabel::leaveEvent(event);
}

void TOvcURL::mousePressEvent(QMouseEvent* event) {
    // Taken, so the release comes back to the label.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TOvcURL::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button, both over the label.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click) {
        Click();
    }
}

} // namespace velmora
