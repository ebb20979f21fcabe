// SPDX-License-Identifier: MIT
// The yardstick program that bench/startup.sh starts beside the real one.
#include "BareWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    velmora::BuildBareWindow(window);
    window.show();
    return QApplication::exec();
}
