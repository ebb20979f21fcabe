// SPDX-License-Identifier: MIT
// The start-up benchmark compares the main window with a bare window of plain Qt widgets, so
// the ratio shows only what the program itself adds. That holds while the two have, at their
// first frame, widgets of the same kinds (by the Qt class each derives from) in the same
// numbers, shown and hidden alike, and menus of as many entries of each kind.
#include "bench/BareWindow.h"

#include "tests/app/MainWindowFixture.h"

#include <QMainWindow>
#include <QMenu>
#include <map>
#include <string>

namespace velmora {
namespace {

struct TCount {
    int Made = 0;
    int Shown = 0;
    int MenuEntries = 0;
    int Separators = 0;
    int HiddenEntries = 0;
    int Submenus = 0;

    bool operator==(const TCount&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TCount& count) {
    return out << count.Made << " made, " << count.Shown << " shown; menu entries "
               << count.MenuEntries << ", separators " << count.Separators << ", hidden "
               << count.HiddenEntries << ", submenus " << count.Submenus;
}

/// The Qt class a widget's class derives from, or its own where that is Qt's.
std::string QtKind(const QWidget& widget) {
    const QMetaObject* meta = widget.metaObject();
    while (meta->superClass() != nullptr && !std::string(meta->className()).starts_with("Q")) {
        meta = meta->superClass();
    }
    return meta->className();
}

std::map<std::string, TCount> Census(QWidget& window) {
    std::map<std::string, TCount> census;
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.append(&window);
    for (const QWidget* widget : widgets) {
        TCount& count = census[QtKind(*widget)];
        ++count.Made;
        count.Shown += widget->isVisible() ? 1 : 0;
        if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
            for (const QAction* action : menu->actions()) {
                ++count.MenuEntries;
                count.Separators += action->isSeparator() ? 1 : 0;
                count.HiddenEntries += action->isVisible() ? 0 : 1;
                count.Submenus += action->menu() != nullptr ? 1 : 0;
            }
        }
    }
    return census;
}

class TBareWindowTest : public MainWindow {};

TEST_F(TBareWindowTest, HasTheMainWindowsFirstFrameWidgets) {
    // A second start, as the benchmark makes it: no help window.
    writeValuesFile("[GeneralValues]\r\nRun=1\r\n");
    const std::unique_ptr<TfrmMain> window = start();
    QMainWindow bare;
    BuildBareWindow(bare);
    bare.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bare));

    const std::map<std::string, TCount> real = Census(*window);
    EXPECT_EQ(Census(bare), real);
    // The census sees what the main window shows, not an empty window.
    EXPECT_GE(real.at("QLineEdit").Shown, 30);
}

} // namespace
} // namespace velmora
