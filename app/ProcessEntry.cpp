// SPDX-License-Identifier: MIT
#include "Main.h"
#include "TApplication.h"
#include "TUnscaledDisplay.h"
#include "platform/PlatformServices.h"
#include "platform/SessionEndSignals.h"
#include "widgets/ExceptionHandling.h"

#include <optional>

int main(int argc, char** argv) {
    auto unscaled = std::make_optional<velmora::TUnscaledDisplay>();
    velmora::TApplication application(argc, argv);
    unscaled.reset();
    // Watched before the window exists, so a request to end during start-up is not lost.
    velmora::TSessionEndSignals sessionEnd;
    const std::unique_ptr<velmora::TPlatformServices> services =
        velmora::CreateSystemPlatformServices();
    velmora::TfrmMain window(*services);
    QObject::connect(&sessionEnd, &velmora::TSessionEndSignals::ended, &window,
                     [&window] { velmora::Guarded(&window, [&window] { window.EndSession(); }); });
    window.show();
    return velmora::TApplication::exec();
}
