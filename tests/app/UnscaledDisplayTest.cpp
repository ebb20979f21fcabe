// SPDX-License-Identifier: MIT
// Runs on an X display of 192 dots per inch with every scaling variable of Qt asking for
// 200 %: the program's choice made before its application object exists must keep the main
// window in device pixels at 96 per inch all the same.
#include "app/Main.h"
#include "app/TUnscaledDisplay.h"
#include "platform/fakes/TFakePlatformServices.h"
#include "widgets/TMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace velmora {
namespace {

class UnscaledDisplay : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dataRoot.isValid());
        ASSERT_TRUE(QDir(m_dataRoot.path()).mkpath(QStringLiteral("Fenwold/Free Velmora")));
        m_services.DataFolder = m_dataRoot.path();
        TMessageBox::SetTestHook([](const TMessageBoxRecord&) {});
    }
    void TearDown() override { TMessageBox::SetTestHook({}); }

    QTemporaryDir m_dataRoot;
    TFakePlatformServices m_services;
};

TEST_F(UnscaledDisplay, TheDisplayReallyAsksForTwiceTheScale) {
    // Guards the test's own premise: without it the checks below could not fail.
    EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    EXPECT_EQ(qgetenv("QT_FONT_DPI"), QByteArray("192"));
    EXPECT_EQ(qgetenv("QT_ENABLE_HIGHDPI_SCALING"), QByteArray("1"));
}

TEST_F(UnscaledDisplay, ClientAreaMeasuresItsDesignedDevicePixels) {
    TfrmMain window(m_services);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.devicePixelRatio(), 1.0);
    EXPECT_EQ(window.windowHandle()->devicePixelRatio(), 1.0);
    const QSize client = window.centralWidget()->size() * window.devicePixelRatio();
    EXPECT_EQ(client, QSize(658, 414));
}

TEST_F(UnscaledDisplay, FontsInPointsTakeNinetySixDotsPerInch) {
    TfrmMain window(m_services);
    EXPECT_EQ(window.logicalDpiY(), 96);
    QFont font = window.font();
    font.setPointSize(9);
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
}

TEST_F(UnscaledDisplay, CentredOnTheScreenWithinOnePixel) {
    TfrmMain window(m_services);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << frame.x();
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << frame.y();
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    auto unscaled = std::make_optional<velmora::TUnscaledDisplay>();
    QApplication application(argc, argv);
    unscaled.reset();
    return RUN_ALL_TESTS();
}
