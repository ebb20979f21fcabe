// SPDX-License-Identifier: MIT
#include "TApplicationHint.h"

#include "Hints.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <utility>

namespace velmora {

namespace {

QString LongHintOf(const QObject* control) {
    return control != nullptr ? LongHint(HintOf(*control)) : QString();
}

// The menu being browsed with the mouse or the keyboard, if any.
const QWidget* BrowsedMenu() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        return menu;
    }
    if (auto* bar = qobject_cast<QMenuBar*>(QApplication::focusWidget())) {
        return bar;
    }
    return nullptr;
}

QAction* HighlightedEntry(const QWidget& menu) {
    if (const auto* popup = qobject_cast<const QMenu*>(&menu)) {
        return popup->activeAction();
    }
    return static_cast<const QMenuBar&>(menu).activeAction();
}

} // namespace

TApplicationHint::TApplicationHint(QObject* parent) : QObject(parent) {
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &TApplicationHint::update);
    qApp->installEventFilter(this);
}

TApplicationHint::~TApplicationHint() {
    qApp->removeEventFilter(this);
}

void TApplicationHint::setChangeHandler(std::function<void()> handler) {
    m_changed = std::move(handler);
}

bool TApplicationHint::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (watched->isWidgetType()) {
            m_pointer = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            m_pointerInside = true;
            m_idle.start();
        }
        break;
    case QEvent::Enter:
        if (watched->isWidgetType()) {
            m_pointer = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
            m_pointerInside = true;
            m_idle.start();
        }
        break;
    case QEvent::Leave:
        // Only leaving a window can take the pointer out of the program.
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            m_pointerInside = false;
            m_idle.start();
        }
        break;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::KeyPress:
    case QEvent::FocusIn:
        m_idle.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

QString TApplicationHint::currentHint() const {
    if (const QWidget* menu = BrowsedMenu()) {
        return LongHintOf(HighlightedEntry(*menu));
    }
    if (!m_pointerInside) {
        return {};
    }
    for (const QWidget* control = QApplication::widgetAt(m_pointer); control != nullptr;
         control = control->parentWidget()) {
        const QString hint = HintOf(*control);
        if (!hint.isEmpty()) {
            return LongHint(hint);
        }
    }
    return {};
}

void TApplicationHint::update() {
    const QString hint = currentHint();
    if (hint == m_hint) {
        return;
    }
    m_hint = hint;
    if (m_changed) {
        m_changed();
    }
}

} // namespace velmora
