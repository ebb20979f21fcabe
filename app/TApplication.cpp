// SPDX-License-Identifier: MIT
#include "TApplication.h"

#include "AppTexts.h"
#include "widgets/ExceptionHandling.h"

#include <QIcon>

namespace velmora {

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

} // namespace velmora
