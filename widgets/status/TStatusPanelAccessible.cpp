// SPDX-License-Identifier: MIT
#include "TStatusPanelAccessible.h"

#include "TabfStatusBar.h"

#include <QAccessible>
#include <QWindow>

namespace velmora {

TStatusPanelAccessible::TStatusPanelAccessible(TabfStatusBar* bar, int index)
    : m_bar(bar), m_index(index) {}

bool TStatusPanelAccessible::isValid() const {
    return m_bar != nullptr && m_index < m_bar->panelCount();
}

QObject* TStatusPanelAccessible::object() const {
    return nullptr;
}

QWindow* TStatusPanelAccessible::window() const {
    return m_bar != nullptr ? m_bar->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TStatusPanelAccessible::childAt(int /*x*/, int /*y*/) const {
    return nullptr;
}

QAccessibleInterface* TStatusPanelAccessible::parent() const {
    return m_bar != nullptr ? QAccessible::queryAccessibleInterface(m_bar.data()) : nullptr;
}

QAccessibleInterface* TStatusPanelAccessible::child(int /*index*/) const {
    return nullptr;
}

int TStatusPanelAccessible::childCount() const {
    return 0;
}

int TStatusPanelAccessible::indexOfChild(const QAccessibleInterface* /*child*/) const {
    return -1;
}

QString TStatusPanelAccessible::text(QAccessible::Text kind) const {
    if (!isValid()) {
        return {};
    }
    switch (kind) {
    case QAccessible::Name:
    case QAccessible::Value:
        return m_bar->panel(m_index).Text;
    case QAccessible::Description:
        return m_bar->panel(m_index).Name;
    default:
        return {};
    }
}

void TStatusPanelAccessible::setText(QAccessible::Text /*kind*/, const QString& /*text*/) {}

QRect TStatusPanelAccessible::rect() const {
    if (!isValid()) {
        return {};
    }
    const QRect local = m_bar->panelRect(m_index);
    return {m_bar->mapToGlobal(local.topLeft()), local.size()};
}

QAccessible::Role TStatusPanelAccessible::role() const {
    return QAccessible::StaticText;
}

QAccessible::State TStatusPanelAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = !isValid() || !m_bar->isVisible();
    return state;
}

} // namespace velmora
