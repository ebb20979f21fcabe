// SPDX-License-Identifier: MIT
// The drawing library's entry point, which velmora-cli looks up by name after loading it.
#include "PictureFiles.h"

#include <QGuiApplication>
#include <array>
#include <exception>
#include <string>

namespace {

// The program has no application object of its own; the fonts and the painter need a Gui one.
// It runs on the offscreen platform, so drawing needs no display.
QGuiApplication& OffscreenApplication() {
    static int argc = 3;
    static std::array<char*, 4> argv{const_cast<char*>("velmora-cli"),
                                     const_cast<char*>("-platform"), const_cast<char*>("offscreen"),
                                     nullptr};
    static QGuiApplication application(argc, argv.data());
    return application;
}

} // namespace

extern "C" Q_DECL_EXPORT bool VelmoraPrintPayoff(const velmora::TPrintRequest& request,
                                                 std::string& failure) {
    try {
        if (QCoreApplication::instance() == nullptr) {
            OffscreenApplication();
        } else if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
            failure = "drawing needs a Qt Gui application, and this process runs another kind";
            return false;
        }
        failure = velmora::WritePictureFile(request);
    } catch (const std::exception& error) {
        failure = std::string("the drawing failed: ") + error.what();
    }
    return failure.empty();
}
