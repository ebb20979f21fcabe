// SPDX-License-Identifier: MIT
#include "Main.h"
#include "TApplication.h"
#include "TLogFile.h"
#include "TUnscaledDisplay.h"
#include "platform/PlatformServices.h"
#include "platform/SessionEndSignals.h"
#include "widgets/ExceptionHandling.h"

#include <optional>

namespace {

/// The system ends the program (a signal, the desktop session's end): nobody is there to
/// answer a box. From the start of the main window's creation on, so a request that comes
/// while a start-up box is open ends the program too.
void EndUnattended() {
    if (velmora::frmMain != nullptr) {
        velmora::Guarded(velmora::frmMain, [] { velmora::frmMain->EndSession(); });
        // Every event loop ends, not only the main one: a modal box or dialog runs its own.
        QCoreApplication::exit(velmora::frmMain->exitStatus());
    }
}

} // namespace

int main(int argc, char** argv) {
    auto unscaled = std::make_optional<velmora::TUnscaledDisplay>();
    velmora::TApplication application(argc, argv);
    unscaled.reset();
    std::optional<velmora::TLogFile> log;
    if (qEnvironmentVariableIsSet("VELMORA_LOG_FILE")) {
        log.emplace(qEnvironmentVariable("VELMORA_LOG_FILE"));
    }
    velmora::TSessionEndSignals sessionEnd;
    const std::unique_ptr<velmora::TPlatformServices> services =
        velmora::CreateSystemPlatformServices();
    // Connected before the window is created: no event is handled before then, and a signal
    // that came earlier waits in the watcher until something is connected.
    QObject::connect(&sessionEnd, &velmora::TSessionEndSignals::ended, &application, EndUnattended);
    QObject::connect(&application, &velmora::TApplication::quitRequested, &application,
                     EndUnattended);
    velmora::TfrmMain window(*services);
    if (window.hasClosed()) {
        // Ended while a start-up box was open: the event loop must not start.
        return window.exitStatus();
    }
    window.show();
    return velmora::TApplication::exec();
}
