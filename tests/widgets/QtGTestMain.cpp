// SPDX-License-Identifier: MIT
#include <QApplication>
#include <gtest/gtest.h>

// GoogleTest's main for tests that need a QApplication. Listing the tests needs no
// application, so test discovery works where no display is configured.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
