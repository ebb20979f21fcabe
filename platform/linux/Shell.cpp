// SPDX-License-Identifier: MIT
#include "platform/Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace velmora {

void SystemBeep() {
    QApplication::beep();
}

bool ShellOpen(const QString& address) {
    return QDesktopServices::openUrl(QUrl(address));
}

} // namespace velmora
