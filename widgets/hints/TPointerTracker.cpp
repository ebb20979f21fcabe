// SPDX-License-Identifier: MIT
#include "TPointerTracker.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace velmora {

TPointerTracker& TPointerTracker::Shared() {
    static QPointer<TPointerTracker> shared;
    if (shared.isNull()) {
        shared = new TPointerTracker();
        shared->setParent(QCoreApplication::instance());
    }
    return *shared;
}

// Deleted with the application, too late to remove the filter again; Qt drops a deleted
// object from its event filters by itself.
TPointerTracker::TPointerTracker() {
    qApp->installEventFilter(this);
}

QWidget* TPointerTracker::control() const {
    return m_inside ? QApplication::widgetAt(m_position) : nullptr;
}

void TPointerTracker::recordPosition(const QEvent& event) {
    // An enter event made by hand carries no position; the next movement brings one.
    if (event.isSinglePointEvent()) {
        m_position = static_cast<const QSinglePointEvent&>(event).globalPosition().toPoint();
    }
    m_inside = true;
}

bool TPointerTracker::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
        recordPosition(*event);
        Q_EMIT moved();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        recordPosition(*event);
        Q_EMIT clicked();
        break;
    case QEvent::Leave:
        // Only leaving a window can take the pointer out of the program.
        if (static_cast<QWidget*>(watched)->isWindow()) {
            m_inside = false;
            Q_EMIT moved();
        }
        break;
    case QEvent::Hide: {
        // A window that goes away under the pointer gets no Leave. One of ours below it reports
        // an Enter of its own; without this the pointer would stay inside a window that no
        // longer exists, over whatever window opens there next.
        const auto* window = static_cast<QWidget*>(watched);
        if (m_inside && window->isWindow() && window->frameGeometry().contains(m_position)) {
            m_inside = false;
            Q_EMIT moved();
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
