// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "app/DialogPlacement.h"
#include "app/LinkConfiguration.h"
#include "dialogs/TModalLoop.h"
#include "dialogs/uFrmAbout.h"
#include "dialogs/uFrmDisclaim.h"
#include "widgets/hints/TApplicationHint.h"
#include "widgets/hints/THTMLHint.h"
#include "widgets/status/TabfStatusBar.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

namespace velmora {
namespace {

struct TCentringCase {
    const char* Name;
    QRect Over;
    QSize Size;
    QPoint Shown;   // where the show command puts the dialog
    QPoint Created; // where CenterForm puts it
};

void PrintTo(const TCentringCase& row, std::ostream* out) {
    *out << row.Name;
}

const TCentringCase CentringCases[] = {
    // 600 - 387 = 213: an offset of 106 on both axes.
    {"Difference213", {100, 50, 600, 600}, {387, 387}, {206, 156}, {206, 156}},
    // 100 - 253 = -153: -76, rounded toward zero, not -77.
    {"DifferenceMinus153", {300, 200, 100, 100}, {253, 253}, {224, 124}, {224, 124}},
    {"OddDifferenceRoundsDown", {0, 0, 641, 481}, {100, 100}, {270, 190}, {270, 190}},
    // Beyond the screen's left and top: the show command keeps the negative position.
    {"LeftOfTheScreen", {-900, 10, 600, 400}, {300, 200}, {-750, 110}, {0, 110}},
    {"AboveTheScreen", {10, -700, 600, 400}, {300, 200}, {160, -600}, {160, 0}},
    {"DifferenceMinus153AtTheOrigin", {0, 0, 100, 100}, {253, 253}, {-76, -76}, {0, 0}},
};

class Centring : public testing::TestWithParam<TCentringCase> {};

TEST_P(Centring, HalfTheDifferenceRoundedTowardZero) {
    const TCentringCase& row = GetParam();
    EXPECT_EQ(CenteredPosition(row.Over, row.Size, TClamp::No), row.Shown);
    EXPECT_EQ(CenteredPosition(row.Over, row.Size, TClamp::AtOrigin), row.Created);
}

INSTANTIATE_TEST_SUITE_P(Cases, Centring, testing::ValuesIn(CentringCases),
                         [](const testing::TestParamInfo<TCentringCase>& tested) {
                             return std::string(tested.param.Name);
                         });

/// What one showing of a dialog looked like from inside its modal loop.
struct TShowing {
    QPointer<QDialog> Dialog;
    QString Caption;
    QString Version;
    QRect Client;            // the dialog's client rectangle on the screen when shown
    bool Referenced = false; // the program-wide reference named this dialog
    QWindow* KeptAbove = nullptr;
};

class Dialogs : public MainWindow {
protected:
    void TearDown() override {
        TModalLoop::SetTestHook({});
        MainWindow::TearDown();
    }

    /// Replaces each modal loop by a look at the dialog, shown, and a click on its OK button.
    void recordShowings() {
        TModalLoop::SetTestHook([this](QDialog& dialog) {
            dialog.show();
            TShowing showing;
            showing.Dialog = &dialog;
            showing.Caption = dialog.windowTitle();
            if (auto* version = dialog.findChild<QLabel*>(QStringLiteral("lblVersion"))) {
                showing.Version = version->text();
            }
            showing.Client = dialog.geometry();
            showing.KeptAbove = dialog.windowHandle()->transientParent();
            showing.Referenced = frmAbout == &dialog || frmDisclaim == &dialog;
            m_showings.push_back(showing);
            dialog.findChild<QAbstractButton*>(QStringLiteral("btnClose"))->click();
        });
    }

    static void processDeletions() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::vector<TShowing> m_showings;
};

TEST_F(Dialogs, EachAboutSurfaceShowsANewDialogWithTheSameTextsTwice) {
    auto window = start();
    recordShowings();
    const auto fire = [&window](const QString& name) {
        if (auto* button = window->findChild<QAbstractButton*>(name)) {
            button->click();
        } else {
            auto* entry = window->findChild<QAction*>(name);
            ASSERT_NE(entry, nullptr) << name.toStdString();
            entry->trigger();
        }
    };
    for (const QString& surface :
         {QStringLiteral("btnAbout"), QStringLiteral("About1"), QStringLiteral("mnuPopAbout")}) {
        SCOPED_TRACE(surface.toStdString());
        m_showings.clear();
        fire(surface);
        processDeletions();
        fire(surface);
        ASSERT_EQ(m_showings.size(), 2U);
        EXPECT_TRUE(m_showings[0].Dialog.isNull()) << "the first dialog was freed";
        EXPECT_FALSE(m_showings[1].Dialog.isNull()) << "freed only once its messages are handled";
        processDeletions();
        EXPECT_TRUE(m_showings[1].Dialog.isNull());
        for (const TShowing& showing : m_showings) {
            EXPECT_EQ(showing.Caption.toStdString(), " About Velmora, 4.5.1");
            EXPECT_EQ(showing.Version.toStdString(), "Version 4.5.1");
            EXPECT_TRUE(showing.Referenced);
        }
        EXPECT_EQ(frmAbout, nullptr);
    }
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(Dialogs, DisclaimerShowsCentredAndIsFreedOnce) {
    auto window = start();
    recordShowings();
    auto* entry = window->findChild<QAction*>(QStringLiteral("mnuHelpDisclaimer"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    ASSERT_EQ(m_showings.size(), 1U);
    EXPECT_EQ(m_showings[0].Caption, QStringLiteral("Disclaimer"));
    EXPECT_TRUE(m_showings[0].Referenced);
    QSignalSpy destroyed(m_showings[0].Dialog.data(), &QObject::destroyed);
    processDeletions();
    EXPECT_EQ(destroyed.count(), 1);
    EXPECT_EQ(frmDisclaim, nullptr);
}

// The frame the fake window system says it will draw: 3 left, 20 top, 5 right, 4 bottom.
const QMargins DialogFrame(3, 20, 5, 4);

struct TPlacementCase {
    const char* Name;
    QPoint MainWindowAt;
};

void PrintTo(const TPlacementCase& row, std::ostream* out) {
    *out << row.Name;
}

const TPlacementCase PlacementCases[] = {
    {"OnTheScreen", {40, 30}},
    {"BeyondTheLeftAndTopEdges", {-700, -500}},
};

class DialogPlacement : public Dialogs, public testing::WithParamInterface<TPlacementCase> {
protected:
    std::unique_ptr<TfrmMain> startAt() {
        m_services.Window.Frame = DialogFrame;
        auto window = start();
        window->move(GetParam().MainWindowAt);
        return window;
    }

    // Where the client area of size `client` goes when the window's outer rectangle is
    // centred over `over`: half of each difference, rounded toward zero, inside the frame.
    static QPoint ClientAtCentre(const QRect& over, const QSize& client) {
        const int outerWidth = client.width() + DialogFrame.left() + DialogFrame.right();
        const int outerHeight = client.height() + DialogFrame.top() + DialogFrame.bottom();
        return {over.left() + (over.width() - outerWidth) / 2 + DialogFrame.left(),
                over.top() + (over.height() - outerHeight) / 2 + DialogFrame.top()};
    }
};

TEST_P(DialogPlacement, ShownAtTheUnclampedCentreOfTheMainWindow) {
    auto window = startAt();
    recordShowings();
    const QRect bounds = window->frameGeometry();
    window->ShowAbout(window.get());
    window->ShowDisclaimer(window.get());
    ASSERT_EQ(m_showings.size(), 2U);
    EXPECT_EQ(m_showings[0].Client, QRect(ClientAtCentre(bounds, {447, 290}), QSize(447, 290)));
    EXPECT_EQ(m_showings[1].Client, QRect(ClientAtCentre(bounds, {338, 133}), QSize(338, 133)));
    for (const TShowing& showing : m_showings) {
        EXPECT_EQ(showing.KeptAbove, window->windowHandle());
    }
    EXPECT_EQ(m_services.Calls.count(QStringLiteral("KeepDialogPlacement")), 2)
        << "the window system was asked to leave each dialog where it is put";
    processDeletions();
}

TEST_P(DialogPlacement, CenterFormKeepsTheFormAtTheOriginOrBeyond) {
    auto window = startAt();
    QWidget form(nullptr, Qt::Dialog);
    form.resize(300, 200);
    window->CenterForm(form);
    const QPoint centred = ClientAtCentre(window->frameGeometry(), {300, 200});
    EXPECT_EQ(form.geometry().topLeft(), QPoint(std::max(centred.x(), DialogFrame.left()),
                                                std::max(centred.y(), DialogFrame.top())));
    EXPECT_EQ(m_services.Window.LastWindow, &form) << "the form's own frame";
}

INSTANTIATE_TEST_SUITE_P(Cases, DialogPlacement, testing::ValuesIn(PlacementCases),
                         [](const testing::TestParamInfo<TPlacementCase>& tested) {
                             return std::string(tested.param.Name);
                         });

struct THintCase {
    const char* Name;
    void (TfrmMain::*Command)(QObject*);
    const char* Control;
    const char* HintPanel; // the hint panel's text with the pointer over the control
    const char* Tooltip;   // null where the control shows none
};

void PrintTo(const THintCase& row, std::ostream* out) {
    *out << row.Name;
}

const THintCase HintCases[] = {
    {"AboutReadLicense", &TfrmMain::ShowAbout, "btnShowLicense", "Show Software License ...",
     nullptr},
    {"AboutOk", &TfrmMain::ShowAbout, "btnClose", "Close About Window", nullptr},
    {"AboutLogo", &TfrmMain::ShowAbout, "imgLogo", "Click to visit our web site ...",
     "Click to visit our web site ..."},
    {"AboutSiteLink", &TfrmMain::ShowAbout, "urlHome", "Click Here to Visit Our Web Site ...",
     "Click Here to Visit Our Web Site ..."},
    {"DisclaimerOk", &TfrmMain::ShowDisclaimer, "btnClose", " Close Disclaimer", nullptr},
};

class DialogHints : public Dialogs, public testing::WithParamInterface<THintCase> {};

TEST_P(DialogHints, ReachTheMainWindowsHintPanelAndShowAsTooltipsOnlyWhereTurnedOn) {
    const THintCase& row = GetParam();
    auto window = start();
    const auto* tooltips = window->findChild<THTMLHint*>(QStringLiteral("HTMLHint1"));
    ASSERT_NE(tooltips, nullptr);
    const auto* hint = window->findChild<TApplicationHint*>();
    ASSERT_NE(hint, nullptr);
    QString panel;
    QString tooltip;
    TModalLoop::SetTestHook([&](QDialog& dialog) {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* control = dialog.findChild<QWidget*>(QLatin1String(row.Control));
        ASSERT_NE(control, nullptr);
        const QPoint local(4, 4);
        QMouseEvent move(QEvent::MouseMove, local, control->mapToGlobal(local), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
        // Once no tooltip waits to open, it has opened or never will; the hint panel has
        // followed once the application hint has been worked out.
        ASSERT_TRUE(QTest::qWaitFor(
            [tooltips, hint] { return tooltips->showDueIn() < 0 && !hint->updatePending(); }));
        QCoreApplication::sendPostedEvents();
        panel = window->findChild<TabfStatusBar*>(QStringLiteral("statusBar"))->panel(1).Text;
        if (const QLabel* shown = tooltips->shownWindow()) {
            tooltip = shown->text();
        }
        dialog.close();
    });
    (window.get()->*row.Command)(window.get());
    processDeletions();
    EXPECT_EQ(panel.toStdString(), row.HintPanel);
    EXPECT_EQ(tooltip.toStdString(), row.Tooltip != nullptr ? row.Tooltip : "");
}

INSTANTIATE_TEST_SUITE_P(Controls, DialogHints, testing::ValuesIn(HintCases),
                         [](const testing::TestParamInfo<THintCase>& tested) {
                             return std::string(tested.param.Name);
                         });

TEST_F(Dialogs, AFailureInTheModalLoopStillReleasesTheDialogOnce) {
    auto window = start();
    QPointer<QDialog> shown;
    TModalLoop::SetTestHook([&shown](QDialog& dialog) {
        shown = &dialog;
        throw std::runtime_error("modal loop failed");
    });

    window->ShowAbout(window.get());

    ASSERT_FALSE(shown.isNull());
    QSignalSpy destroyed(shown.data(), &QObject::destroyed);
    processDeletions();
    EXPECT_EQ(destroyed.count(), 1);
    EXPECT_EQ(frmAbout, nullptr);
    ASSERT_EQ(m_boxes.size(), 1U) << "the error reached the application-wide handler";
    EXPECT_TRUE(m_boxes[0].Text.contains(SupportMailbox()));
}

TEST_F(Dialogs, TheRealModalLoopEndsWithOk) {
    auto window = start();
    QPointer<QDialog> seen;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, &closer, [&seen] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seen = dialog;
            dialog->findChild<QAbstractButton*>(QStringLiteral("btnClose"))->click();
        }
    });
    closer.start();
    window->ShowAbout(window.get());
    closer.stop();
    ASSERT_FALSE(seen.isNull());
    EXPECT_FALSE(seen->isVisible());
    processDeletions();
    EXPECT_TRUE(seen.isNull());
}

TEST_F(Dialogs, CompanySiteFromTheAboutDialogCarriesTheReferral) {
    auto window = start();
    TModalLoop::SetTestHook([](QDialog& dialog) {
        dialog.show();
        QTest::mouseClick(dialog.findChild<QWidget*>(QStringLiteral("imgLogo")), Qt::LeftButton, {},
                          QPoint(40, 20));
        EXPECT_TRUE(dialog.isVisible());
    });
    window->ShowAbout(window.get());
    ASSERT_EQ(m_services.Opened.size(), 1U);
    EXPECT_EQ(m_services.Opened[0], CompanySiteAddress() + QStringLiteral("?ref=KFWW168"));
    processDeletions();
}

TEST_F(Dialogs, LicenceIsLookedUpInTheProgramFolder) {
    auto window = start();
    TModalLoop::SetTestHook([](QDialog& dialog) {
        dialog.show();
        dialog.findChild<QAbstractButton*>(QStringLiteral("btnShowLicense"))->click();
    });
    window->ShowAbout(window.get());
    ASSERT_EQ(m_services.Opened.size(), 1U);
    EXPECT_EQ(m_services.Opened[0],
              QUrl::fromLocalFile(m_services.ProgramFolderPath + QStringLiteral("License.txt"))
                  .toString(QUrl::FullyEncoded));
    EXPECT_TRUE(m_boxes.empty());
    processDeletions();
}

} // namespace
} // namespace velmora
