// SPDX-License-Identifier: MIT
#include "Main.h"
#include "TApplication.h"
#include "TLogFile.h"
#include "TUnscaledDisplay.h"
#include "TValuesLifecycle.h"
#include "platform/PlatformServices.h"
#include "platform/SessionEndSignals.h"

#include <optional>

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
    // The system ends the program (a signal, the desktop session's end): nobody is there to
    // answer a box. Connected before the window is created: no event is handled before then,
    // and a signal that came earlier waits in the watcher until something is connected. From
    // the start of the window's creation on, so a request that comes while a start-up box is
    // open ends the program too.
    velmora::TValuesLifecycle values;
    const auto endUnattended = [&values] { values.endUnattendedAndExit(); };
    QObject::connect(&sessionEnd, &velmora::TSessionEndSignals::ended, &application, endUnattended);
    QObject::connect(&application, &velmora::TApplication::quitRequested, &application,
                     endUnattended);
    velmora::TfrmMain window(*services, values);
    if (window.hasClosed()) {
        // Ended while a start-up box was open: the event loop must not start.
        return window.exitStatus();
    }
    window.show();
    return velmora::TApplication::exec();
}
