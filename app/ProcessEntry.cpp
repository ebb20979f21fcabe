// SPDX-License-Identifier: MIT
#include "Main.h"
#include "TApplication.h"
#include "TUnscaledDisplay.h"
#include "platform/PlatformServices.h"

#include <optional>

int main(int argc, char** argv) {
    auto unscaled = std::make_optional<velmora::TUnscaledDisplay>();
    velmora::TApplication application(argc, argv);
    unscaled.reset();
    const std::unique_ptr<velmora::TPlatformServices> services =
        velmora::CreateSystemPlatformServices();
    velmora::TfrmMain window(*services);
    window.show();
    return velmora::TApplication::exec();
}
