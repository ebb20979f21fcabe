// SPDX-License-Identifier: MIT
#include "TStatusBarAccessible.h"

#include "TStatusPanelAccessible.h"
#include "TabfStatusBar.h"

namespace velmora {

namespace {

QAccessibleInterface* StatusBarFactory(const QString& /*className*/, QObject* object) {
    if (auto* bar = qobject_cast<TabfStatusBar*>(object)) {
        return new TStatusBarAccessible(bar);
    }
    return nullptr;
}

} // namespace

TStatusBarAccessible::TStatusBarAccessible(TabfStatusBar* bar)
    : QAccessibleWidget(bar, QAccessible::StatusBar) {}

TStatusBarAccessible::~TStatusBarAccessible() {
    for (const QAccessible::Id id : m_panels) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

TabfStatusBar* TStatusBarAccessible::bar() const {
    return static_cast<TabfStatusBar*>(widget());
}

int TStatusBarAccessible::childCount() const {
    return bar()->panelCount();
}

QAccessibleInterface* TStatusBarAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    while (static_cast<int>(m_panels.size()) <= index) {
        auto* panel = new TStatusPanelAccessible(bar(), static_cast<int>(m_panels.size()));
        m_panels.push_back(QAccessible::registerAccessibleInterface(panel));
    }
    return QAccessible::accessibleInterface(m_panels[static_cast<std::size_t>(index)]);
}

int TStatusBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int index = 0; index < childCount(); ++index) {
        if (this->child(index) == child) {
            return index;
        }
    }
    return -1;
}

QAccessibleInterface* TStatusBarAccessible::childAt(int x, int y) const {
    return child(bar()->panelAt(bar()->mapFromGlobal(QPoint(x, y))));
}

void InstallStatusBarAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&StatusBarFactory);
        return true;
    }();
    static_cast<void>(installed);
}

void AnnouncePanelText(TabfStatusBar& bar, int index) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(&bar)->child(index);
    if (panel != nullptr) {
        QAccessibleEvent event(panel, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace velmora
