// SPDX-License-Identifier: MIT
#include "TApplicationHint.h"

#include "Hints.h"
#include "TPointerTracker.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <utility>

namespace velmora {

namespace {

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

QString CurrentHint() {
    if (const QWidget* menu = BrowsedMenu()) {
        const QAction* entry = HighlightedEntry(*menu);
        return entry != nullptr ? LongHint(HintOf(*entry)) : QString();
    }
    return LongHint(InheritedHint(TPointerTracker::Shared().control()));
}

} // namespace

TApplicationHint::TApplicationHint(QObject* parent) : QObject(parent) {
    m_idle.setSingleShot(true);
    m_idle.setInterval(0);
    connect(&m_idle, &QTimer::timeout, this, &TApplicationHint::update);
    const TPointerTracker& pointer = TPointerTracker::Shared();
    connect(&pointer, &TPointerTracker::moved, &m_idle, qOverload<>(&QTimer::start));
    connect(&pointer, &TPointerTracker::clicked, &m_idle, qOverload<>(&QTimer::start));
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

void TApplicationHint::update() {
    const QString hint = CurrentHint();
    if (hint == m_hint) {
        return;
    }
    m_hint = hint;
    if (m_changed) {
        m_changed();
    }
}

} // namespace velmora
