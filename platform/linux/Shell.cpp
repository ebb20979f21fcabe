// SPDX-License-Identifier: MIT
#include "platform/Shell.h"

#include "DesktopOpener.h"

#include <QApplication>

namespace velmora {

// Beeps through Qt and opens addresses by running xdg-open in the background.
void SystemBeep() {
    QApplication::beep();
}

void ShellOpen(const QString& address, QObject& owner, std::function<void()> refused) {
    OpenWithProgram(QStringLiteral("xdg-open"), address, owner,
                    [refused = std::move(refused)](bool opened) {
                        // Calling an empty std::function throws, so without a callback a refusal
                        // simply goes unreported.
                        if (!opened && refused) {
                            refused();
                        }
                    });
}

} // namespace velmora
