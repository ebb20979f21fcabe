// SPDX-License-Identifier: MIT
#include "TApplication.h"

#include "AppTexts.h"
#include "widgets/ExceptionHandling.h"

#include <QEvent>
#include <QIcon>
#include <QMetaMethod>

namespace velmora {

// Sets the program's identity and icon, then steps in at two points of Qt's event handling: notify
// hands exceptions from event delivery to the application-wide handler, and event turns a quit
// request into a signal.
TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ProgramText(ProgramName));
    setApplicationVersion(ProgramText(ProgramVersion));
    setDesktopFileName(ProgramText(DesktopEntryName));
    // Every window of the program shows the program's icon.
    setWindowIcon(QIcon(QStringLiteral(":/icons/velmora-32.png")));
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleApplicationException(receiver, std::current_exception());
        return false;
    }
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::Quit &&
        isSignalConnected(QMetaMethod::fromSignal(&TApplication::quitRequested))) {
        // Returning true without calling the base class keeps Qt from quitting by itself; with
        // nothing connected, the default handling below applies.
        Q_EMIT quitRequested();
        return true;
    }
    return QApplication::event(event);
}

} // namespace velmora
