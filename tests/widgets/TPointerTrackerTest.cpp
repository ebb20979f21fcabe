// SPDX-License-Identifier: MIT
#include "widgets/hints/TPointerTracker.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// Nothing tells the program that the pointer left a window that went away beneath it, so the
// window's hiding does.
TEST(PointerTracker, AWindowHiddenUnderThePointerTakesThePointerOutOfTheProgram) {
    TPointerTracker& tracker = TPointerTracker::Shared();
    QWidget window;
    window.setGeometry(100, 100, 200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(&window, QPoint(50, 50));
    ASSERT_EQ(tracker.control(), &window);

    int moves = 0;
    QObject::connect(&tracker, &TPointerTracker::moved, &window, [&moves] { ++moves; });
    window.hide();
    EXPECT_EQ(tracker.control(), nullptr);
    EXPECT_GE(moves, 1) << "the hint displays are told";
}

} // namespace
} // namespace velmora
