// SPDX-License-Identifier: MIT
#include "TVistaAltFixHost.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QWidget>
#include <vector>

namespace velmora {

TVistaAltFixHost::TVistaAltFixHost(QObject& owner)
    : QObject(&owner), m_fix(TVistaAltFix::Wanted()) {
    if (m_fix.Active()) {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &TVistaAltFixHost::Idle);
    }
}

// Only windows that already have a native window: asking for one would create it.
void TVistaAltFixHost::Idle() {
    std::vector<HWND> forms;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if ((type == Qt::Window || type == Qt::Dialog) && widget->internalWinId() != 0) {
            forms.push_back(reinterpret_cast<HWND>(widget->internalWinId()));
        }
    }
    m_fix.Idle(forms);
}

} // namespace velmora
