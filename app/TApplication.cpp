// SPDX-License-Identifier: MIT
#include "TApplication.h"

#include "AppTexts.h"
#include "ExceptionHandling.h"

namespace velmora {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Velmora"));
    setApplicationVersion(QStringLiteral("4.5.1"));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleApplicationException(receiver, std::current_exception());
        return false;
    }
}

} // namespace velmora
