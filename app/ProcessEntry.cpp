// SPDX-License-Identifier: MIT
#include "Main.h"

#include "TApplication.h"
#include "platform/PlatformServices.h"

int main(int argc, char** argv) {
    velmora::TApplication application(argc, argv);
    const std::unique_ptr<velmora::TPlatformServices> services =
        velmora::CreateSystemPlatformServices();
    velmora::TfrmMain window(*services);
    window.show();
    return velmora::TApplication::exec();
}
