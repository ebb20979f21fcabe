// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "TRecordingMain.h"
#include "app/LinkConfiguration.h"
#include "widgets/hints/Hints.h"
#include "widgets/hints/TApplicationHint.h"
#include "widgets/hints/THTMLHint.h"
#include "widgets/status/TabfStatusBar.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

namespace velmora {
namespace {

// The maker's name is fixed; its tagline and the site name are chosen when the program is built.
QString StartText() {
    return QStringLiteral("Halvorn Software - ") + MakerTagline();
}
QString VisitText() {
    return QStringLiteral("Click to visit ") + CompanySiteName();
}
QString MakerText() {
    return QStringLiteral("Halvorn Software");
}

TabfStatusBar& Bar(const QWidget& window) {
    auto* bar = window.findChild<TabfStatusBar*>(QStringLiteral("statusBar"));
    EXPECT_NE(bar, nullptr);
    return *bar;
}

QString HintPanelText(const QWidget& window) {
    return Bar(window).panel(1).Text;
}

// Runs the event loop until the application hint has been worked out for every event so
// far: the hint panel then shows what it is going to show.
void WaitUntilTheHintIsWorkedOut() {
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        for (const auto* hint : top->findChildren<TApplicationHint*>()) {
            ASSERT_TRUE(QTest::qWaitFor([hint] { return !hint->updatePending(); }));
        }
    }
}

// Moves the pointer onto `target` at `local`, as the window system reports it, and lets the
// hint follow.
void MoveOver(QWidget& target, const QPoint& local = QPoint(4, 4)) {
    QMouseEvent move(QEvent::MouseMove, local, target.mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    WaitUntilTheHintIsWorkedOut();
}

void LeaveWindow(QWidget& window) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&window, &leave);
    WaitUntilTheHintIsWorkedOut();
}

void Release(QWidget& target, const QPoint& local, Qt::MouseButton button) {
    QMouseEvent press(QEvent::MouseButtonPress, local, target.mapToGlobal(local), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, target.mapToGlobal(local), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &release);
}

template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.Name;
}

TEST_F(MainWindow, StatusBarHasAWebPanelAndAHintPanelShowingTheStartText) {
    const auto window = start();
    TabfStatusBar& bar = Bar(*window);
    ASSERT_EQ(bar.panelCount(), 2);
    EXPECT_EQ(bar.geometry(), QRect(0, 395, 658, 19));
    EXPECT_EQ(bar.panel(0).Name, QStringLiteral("WebPanel"));
    EXPECT_EQ(bar.panel(0).Text, CompanySiteName());
    EXPECT_EQ(bar.panel(0).Width, 120);
    EXPECT_EQ(bar.panel(0).Bevel, TabfStatusBar::TBevel::None);
    EXPECT_EQ(bar.panel(0).Alignment, Qt::AlignHCenter);
    EXPECT_EQ(bar.panel(0).Colour, QColor(Qt::blue));
    ASSERT_TRUE(bar.panel(0).Font.has_value());
    EXPECT_TRUE(bar.panel(0).Font->underline());
    EXPECT_EQ(bar.panel(0).Font->pixelSize(), 11);
    EXPECT_EQ(bar.panel(1).Name, QStringLiteral("HintPanel"));
    EXPECT_EQ(bar.panel(1).Bevel, TabfStatusBar::TBevel::Lowered);
    EXPECT_EQ(bar.panel(1).Alignment, Qt::AlignLeft);
    EXPECT_EQ(bar.panel(1).Spacing, 2);
    EXPECT_EQ(bar.panel(1).Width, 536);
    EXPECT_EQ(bar.panelRect(1).right(), 657);
    EXPECT_EQ(HintPanelText(*window), StartText());
    EXPECT_TRUE(HintOf(bar).isEmpty());
    EXPECT_EQ(bar.contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST_F(MainWindow, ToolTipTimingIsSetAtStartUp) {
    const auto window = start();
    const auto* tooltips = window->findChild<THTMLHint*>(QStringLiteral("HTMLHint1"));
    ASSERT_NE(tooltips, nullptr);
    EXPECT_EQ(tooltips->showPause(), 400);
    EXPECT_EQ(tooltips->hidePause(), 4000);
}

struct TPointerCase {
    const char* Name;
    int X;
    Qt::CursorShape Cursor;
    QString (*Text)();
};

constexpr TPointerCase PointerCases[] = {
    {"LeftEdge", 0, Qt::PointingHandCursor, VisitText},
    {"LastHandPixel", 114, Qt::PointingHandCursor, VisitText},
    {"FirstDefaultCursor", 115, Qt::ArrowCursor, VisitText},
    {"LastVisitPixel", 120, Qt::ArrowCursor, VisitText},
    {"FirstCompanyPixel", 121, Qt::ArrowCursor, MakerText},
    {"FarRight", 600, Qt::ArrowCursor, MakerText},
};

class PointerOverStatusBar : public MainWindow, public testing::WithParamInterface<TPointerCase> {};

TEST_P(PointerOverStatusBar, SetsCursorAndHintPanel) {
    const auto window = start();
    TabfStatusBar& bar = Bar(*window);
    // Twice: the first movement onto the bar also empties the application hint.
    MoveOver(bar, QPoint(GetParam().X, 9));
    MoveOver(bar, QPoint(GetParam().X, 10));
    EXPECT_EQ(bar.cursor().shape(), GetParam().Cursor);
    EXPECT_EQ(HintPanelText(*window), GetParam().Text());
}

INSTANTIATE_TEST_SUITE_P(Boundaries, PointerOverStatusBar, testing::ValuesIn(PointerCases),
                         CaseName<TPointerCase>);

TEST_F(MainWindow, HintPanelFollowsTheControlUnderThePointer) {
    const auto window = start();
    const auto show = [&window](const char* control) {
        MoveOver(*field(*window, QString::fromLatin1(control)));
        return HintPanelText(*window);
    };
    EXPECT_EQ(show("btnReset"), QStringLiteral(" Reset Default Values ..."));
    EXPECT_EQ(show("edtBalance3"), QStringLiteral(" Enter the amount of the loan"));
    EXPECT_EQ(show("edtRate3"), QStringLiteral(" Enter the annual interest rate"));
    EXPECT_EQ(show("edtDescription3"), QString());
    EXPECT_EQ(show("btnUpdate"), QStringLiteral(" Check for New Version ..."));
    EXPECT_EQ(show("lbl1"), QString());
    EXPECT_EQ(show("btnHelp"), QStringLiteral(" Help ..."));
    EXPECT_EQ(show("Panel1"), QString());
    EXPECT_EQ(show("btnAbout"), QStringLiteral(" About ..."));
    EXPECT_EQ(show("edtRate10"), QStringLiteral(" Enter the annual interest rate"));
    LeaveWindow(*window);
    EXPECT_EQ(HintPanelText(*window), QString());
}

TEST_F(MainWindow, HintPanelKeepsTheStartTextUntilTheHintFirstChanges) {
    const auto window = start();
    MoveOver(*field(*window, QStringLiteral("lbl1")));
    MoveOver(*field(*window, QStringLiteral("edtDescription1")));
    EXPECT_EQ(HintPanelText(*window), StartText());
}

TEST_F(MainWindow, ComingOntoTheStatusBarEmptiesTheHintPanelUntilTheNextMovement) {
    const auto window = start();
    MoveOver(*field(*window, QStringLiteral("edtBalance1")));
    MoveOver(Bar(*window), QPoint(300, 9));
    EXPECT_EQ(HintPanelText(*window), QString());
    MoveOver(Bar(*window), QPoint(301, 9));
    EXPECT_EQ(HintPanelText(*window), QStringLiteral("Halvorn Software"));
}

TEST_F(MainWindow, OpeningAMenuEmptiesTheHintPanelWhenItShowsAHint) {
    const auto window = start();
    MoveOver(*field(*window, QStringLiteral("edtBalance1")));
    auto* menu = child<QMenu>(*window, QStringLiteral("File1"));
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    WaitUntilTheHintIsWorkedOut();
    EXPECT_EQ(HintPanelText(*window), QString());
    menu->close();
}

TEST_F(MainWindow, OpeningAMenuKeepsTheHintPanelWhenTheHintIsAlreadyEmpty) {
    const auto window = start();
    MoveOver(Bar(*window), QPoint(300, 9));
    MoveOver(Bar(*window), QPoint(301, 9));
    auto* menu = child<QMenu>(*window, QStringLiteral("Help1"));
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    MoveOver(*menu, QPoint(20, 10));
    EXPECT_EQ(HintPanelText(*window), QStringLiteral("Halvorn Software"));
    menu->close();
}

TEST_F(MainWindow, HintsOfAnotherWindowOfTheProgramReachTheHintPanel) {
    const auto window = start();
    QDialog dialog;
    auto* close = new QPushButton(QStringLiteral("OK"), &dialog);
    SetHint(*close, QStringLiteral("Close| Close Disclaimer"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    MoveOver(*close);
    EXPECT_EQ(HintPanelText(*window), QStringLiteral(" Close Disclaimer"));
}

TEST_F(MainWindow, HintPanelWidthFollowsTheStatusBarWidth) {
    const auto window = start();
    TabfStatusBar& bar = Bar(*window);
    for (const int width : {700, 400, 658}) {
        bar.resize(width, 19);
        EXPECT_EQ(bar.panel(1).Width, width - 122) << width;
        EXPECT_EQ(bar.panelRect(1).right(), width - 1) << width;
    }
}

TEST_F(MainWindow, NoTooltipOverToolbarButtonsFieldsOrTheStatusBar) {
    const auto window = start();
    const auto* tooltips = window->findChild<THTMLHint*>(QStringLiteral("HTMLHint1"));
    for (QWidget* control :
         {field(*window, QStringLiteral("btnReset")), field(*window, QStringLiteral("edtBalance1")),
          static_cast<QWidget*>(&Bar(*window))}) {
        MoveOver(*control);
        // Past the moment a tooltip would have opened.
        ASSERT_TRUE(QTest::qWaitFor([tooltips] { return tooltips->showDueIn() < 0; }));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(tooltips->shownWindow(), nullptr) << control->objectName().toStdString();
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            EXPECT_FALSE(top->isVisible() && top->windowType() == Qt::ToolTip)
                << control->objectName().toStdString();
        }
    }
}

TEST_F(MainWindow, LongHintIsTheAccessibleDescription) {
    const auto window = start();
    EXPECT_EQ(field(*window, QStringLiteral("edtBalance4"))->accessibleDescription(),
              QStringLiteral(" Enter the amount of the loan"));
    EXPECT_EQ(field(*window, QStringLiteral("edtRate4"))->accessibleDescription(),
              QStringLiteral(" Enter the annual interest rate"));
    EXPECT_EQ(field(*window, QStringLiteral("btnReset"))->accessibleDescription(),
              QStringLiteral(" Reset Default Values ..."));
}

TEST_F(MainWindow, StatusBarPanelsAreReadableByAssistiveTechnology) {
    const auto window = start();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&Bar(*window));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    ASSERT_EQ(bar->childCount(), 2);
    EXPECT_EQ(bar->child(0)->text(QAccessible::Name), CompanySiteName());
    EXPECT_EQ(bar->child(1)->text(QAccessible::Name), StartText());
    MoveOver(*field(*window, QStringLiteral("edtBalance1")));
    EXPECT_EQ(bar->child(1)->text(QAccessible::Name),
              QStringLiteral(" Enter the amount of the loan"));
    EXPECT_EQ(bar->indexOfChild(bar->child(1)), 1);
    EXPECT_EQ(bar->child(1)->parent(), bar);
}

// ---- Clicks on the panels ----

class StatusBarClicks : public MainWindow {
protected:
    std::unique_ptr<TRecordingMain> startRecording() {
        auto window = std::make_unique<TRecordingMain>(m_services);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
};

TEST_F(StatusBarClicks, ReleaseOfAnyButtonOverTheWebPanelGoesOnlineWithTheStatusBar) {
    const auto window = startRecording();
    TabfStatusBar& bar = Bar(*window);
    Release(bar, QPoint(60, 9), Qt::LeftButton);
    Release(bar, QPoint(119, 9), Qt::MiddleButton);
    ASSERT_EQ(window->Calls.size(), 2U);
    for (const TRecordingMain::TCall& call : window->Calls) {
        EXPECT_EQ(call.Handler, QStringLiteral("GoOnline"));
        EXPECT_EQ(call.Sender, &bar);
    }
}

TEST_F(StatusBarClicks, DoubleClickOnTheWebPanelGoesOnlineTwice) {
    const auto window = startRecording();
    TabfStatusBar& bar = Bar(*window);
    const QPoint at(30, 9);
    // What the window system delivers for a double-click: two presses, two releases.
    Release(bar, at, Qt::LeftButton);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, bar.mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &second);
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar.mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &release);
    EXPECT_EQ(window->Calls.size(), 2U);
}

TEST_F(StatusBarClicks, ReleaseOverTheHintPanelDoesNothing) {
    const auto window = startRecording();
    Release(Bar(*window), QPoint(300, 9), Qt::LeftButton);
    Release(Bar(*window), QPoint(125, 9), Qt::LeftButton);
    EXPECT_TRUE(window->Calls.empty());
}

TEST_F(StatusBarClicks, RightClickOnTheWebPanelOpensThePopupMenuFirstThenGoesOnline) {
    const auto window = startRecording();
    TabfStatusBar& bar = Bar(*window);
    QString openedMenu;
    std::size_t callsWhileOpen = 99;
    bool looked = false;
    QTimer::singleShot(0, qApp, [&] {
        looked = true;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu != nullptr) {
            openedMenu = menu->objectName();
            callsWhileOpen = window->Calls.size();
            menu->close();
        }
    });
    const QPoint position(40, 9);
    Release(bar, position, Qt::RightButton);
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, bar.mapToGlobal(position));
    QApplication::sendEvent(&bar, &event);
    // The look runs inside the menu's own event loop; where no menu opened, it runs here.
    ASSERT_TRUE(QTest::qWaitFor([&looked] { return looked; }));
    EXPECT_EQ(openedMenu, QStringLiteral("mnuPop"));
    EXPECT_EQ(callsWhileOpen, 0U);
    ASSERT_EQ(window->Calls.size(), 1U);
    EXPECT_EQ(window->Calls[0].Sender, &bar);
}

/// A main window whose GoOnline always fails.
class TFailingLinkMain : public TfrmMain {
public:
    using TfrmMain::TfrmMain;
    void GoOnline(QObject* /*sender*/) override {
        ++Attempts;
        throw std::runtime_error("the shell refused");
    }
    int Attempts = 0;
};

TEST_F(MainWindow, FailureToGoOnlineFromTheWebPanelIsSwallowedSilently) {
    auto window = std::make_unique<TFailingLinkMain>(m_services);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    typeAndLeave(*window, QStringLiteral("edtBalance1"), QStringLiteral("5"));
    Release(Bar(*window), QPoint(10, 9), Qt::LeftButton);
    EXPECT_EQ(window->Attempts, 1);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(m_services.Beeps, 0);
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$5.00"));
}

} // namespace
} // namespace velmora
