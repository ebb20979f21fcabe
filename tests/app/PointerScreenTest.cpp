// SPDX-License-Identifier: MIT
// Runs on a platform of two screens side by side (see data/two-screens.json): the main window
// opens on the screen that holds the pointer.
#include "MainWindowFixture.h"

#include <QCursor>
#include <QScreen>
#include <ostream>
#include <string>

namespace velmora {
namespace {

struct TPointerCase {
    const char* Name;
    QPoint Pointer;
    const char* Screen;
};

void PrintTo(const TPointerCase& row, std::ostream* out) {
    *out << row.Name;
}

const TPointerCase PointerCases[] = {
    {"OnTheLeftScreen", {100, 700}, "Left"},
    {"OnTheRightScreen", {2200, 40}, "Right"},
};

class TwoScreens : public MainWindow, public testing::WithParamInterface<TPointerCase> {};

TEST_P(TwoScreens, WindowOpensCentredOnTheScreenUnderThePointer) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the platform was not given two screens";
    QCursor::setPos(GetParam().Pointer);
    const auto window = start();
    EXPECT_EQ(window->screen()->name(), QString::fromLatin1(GetParam().Screen));
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << frame.x();
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << frame.y();
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoScreens, testing::ValuesIn(PointerCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
