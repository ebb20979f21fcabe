// SPDX-License-Identifier: MIT
#include "TApplication.h"

#include "AppTexts.h"
#include "widgets/ExceptionHandling.h"

namespace velmora {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(ProgramText(ProgramName));
    setApplicationVersion(ProgramText(ProgramVersion));
    setDesktopFileName(ProgramText(DesktopEntryName));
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
