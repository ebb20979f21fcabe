// SPDX-License-Identifier: MIT
#include "platform/WindowSystem.h"

#include <QDialog>
#include <QGuiApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace velmora {
namespace {

// These run on Qt's offscreen platform, which offers the X11 interface with no X server behind
// it: the window system must answer "unknown frame" instead of talking to no server.
class LinuxWindowSystemWithoutServer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    }

    std::unique_ptr<TWindowSystem> m_system = CreateSystemWindowSystem();
};

TEST_F(LinuxWindowSystemWithoutServer, FrameOfAWindowNotYetShownIsUnknown) {
    QWidget window;
    window.winId();
    EXPECT_EQ(m_system->FrameMargins(window), QMargins());
}

TEST_F(LinuxWindowSystemWithoutServer, NoFrameIsEverStated) {
    QWidget window;
    window.winId();
    bool stated = false;
    m_system->WhenFrameStated(window, [&stated](const QMargins&) { stated = true; });
    window.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(stated);
}

TEST_F(LinuxWindowSystemWithoutServer, DialogPlacementIsLeftToQt) {
    QDialog dialog;
    dialog.winId();
    m_system->KeepDialogPlacement(dialog);
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
}

} // namespace
} // namespace velmora
