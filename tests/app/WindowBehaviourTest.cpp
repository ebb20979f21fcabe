// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "app/WindowPlacement.h"

#include <QFrame>
#include <QPalette>
#include <QScreen>
#include <cstdlib>
#include <ostream>
#include <string>

namespace velmora {
namespace {

// ---- Start-up steps 1 to 3 and the toolbar panel's colour -------------------------------

struct TGlassCase {
    const char* Name;
    bool GlassEnabled;
    QStringList FirstSteps; // from the first start-up step up to the first folder lookup
    QMargins ExtendedBy;    // (-1, -1, -1, -1): the frame was never extended
};

const TGlassCase GlassCases[] = {
    {"NoGlass",
     false,
     {"SetupTaskbarButton", "IsGlassEnabled", "CreateVistaAltFix", "CommonAppDataFolder"},
     QMargins(-1, -1, -1, -1)},
    {"Glass",
     true,
     {"SetupTaskbarButton", "IsGlassEnabled", "ExtendGlassFrame", "CreateVistaAltFix",
      "CommonAppDataFolder"},
     QMargins(0, 0, 0, 24)},
};

void PrintTo(const TGlassCase& row, std::ostream* out) {
    *out << row.Name;
}

/// An application palette whose button face differs from its window colour, so a test can
/// tell which of the two a widget took; the old palette comes back afterwards.
class WindowFrame : public MainWindow, public testing::WithParamInterface<TGlassCase> {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        m_oldPalette = QApplication::palette();
        QPalette palette = m_oldPalette;
        palette.setColor(QPalette::Button, ButtonFace);
        palette.setColor(QPalette::Window, QColor(0x20, 0x40, 0x60));
        QApplication::setPalette(palette);
    }
    void TearDown() override {
        QApplication::setPalette(m_oldPalette);
        MainWindow::TearDown();
    }

    static inline const QColor ButtonFace{0xd4, 0xd0, 0xc8};
    QPalette m_oldPalette;
};

TEST_P(WindowFrame, StepsOneToThreeRunFirstAndColourTheToolbarPanel) {
    const TGlassCase& test = GetParam();
    m_services.Window.GlassEnabled = test.GlassEnabled;
    TfrmMain window(m_services);

    // Nothing of the start-up comes before the three steps; the folder lookup that leads to
    // the values file comes right after them.
    const QStringList& calls = m_services.Calls;
    const qsizetype first = calls.indexOf(QStringLiteral("SetupTaskbarButton"));
    ASSERT_GE(first, 0) << calls.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(calls.mid(first, test.FirstSteps.size()), test.FirstSteps)
        << calls.join(QLatin1Char(' ')).toStdString();
    for (const QString& before : calls.mid(0, first)) {
        EXPECT_TRUE(before == QStringLiteral("SetMinimumTrackingSize") ||
                    before == QStringLiteral("FrameMargins") ||
                    before == QStringLiteral("WhenFrameStated"))
            << before.toStdString() << " came before the start-up's first step";
    }
    EXPECT_EQ(calls.count(QStringLiteral("SetupTaskbarButton")), 1);
    EXPECT_EQ(calls.count(QStringLiteral("CreateVistaAltFix")), 1);
    EXPECT_EQ(m_services.Window.GlassMargins, test.ExtendedBy);

    // The window has the button-face colour, and the toolbar panel shows it in either case.
    EXPECT_EQ(window.palette().color(QPalette::Window), ButtonFace);
    auto* panel = child<QFrame>(window, QStringLiteral("pnlTop"));
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(panel->palette().color(QPalette::Window), ButtonFace);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowFrame, testing::ValuesIn(GlassCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(MainWindow, WindowSystemCallsNameTheMainWindow) {
    TfrmMain window(m_services);
    EXPECT_EQ(m_services.Window.LastWindow, &window);
    EXPECT_EQ(m_services.Window.MinimumTrackingSize, QSize(664, 464));
}

// ---- The frame ---------------------------------------------------------------------------

TEST_F(MainWindow, FrameIsFixedWithoutMaximiseOrHelpButton) {
    const auto window = start();
    const QSize shown = window->size();
    window->resize(shown.width() + 200, shown.height() + 150);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), shown);
    EXPECT_EQ(window->centralWidget()->size(), QSize(658, 414));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());

    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint)) << "a sizing frame on Windows";
}

TEST_F(MainWindow, MinimisedWindowRestoresInPlace) {
    const auto window = start();
    const QRect shown = window->geometry();
    window->showMinimized();
    QApplication::processEvents();
    EXPECT_TRUE(window->isMinimized());
    window->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(window->geometry(), shown);
}

// ---- Placement ---------------------------------------------------------------------------

struct TCentreCase {
    const char* Name;
    QSize Frame;
    QRect Area;
    QPoint Expected;
};

const TCentreCase CentreCases[] = {
    {"FitsWithRoomAround", {664, 464}, {0, 0, 1024, 768}, {180, 152}},
    {"OddRoomRoundsTowardsTheTopLeft", {665, 465}, {0, 0, 1024, 768}, {179, 151}},
    {"ExactFit", {800, 600}, {0, 0, 800, 600}, {0, 0}},
    {"SecondScreenRightOfTheFirst", {664, 464}, {1920, 0, 1280, 1024}, {2228, 280}},
    {"AreaBelowAPanel", {664, 464}, {0, 32, 1024, 736}, {180, 168}},
    {"ScreenLeftOfAndAboveTheOrigin", {600, 400}, {-1280, -200, 1280, 1024}, {-940, 112}},
    {"WiderThanTheAreaKeepsTheLeftEdgeInView", {900, 464}, {100, 0, 800, 600}, {100, 68}},
    {"TallerThanTheAreaKeepsTheTitleBarInView", {664, 700}, {0, 20, 1024, 580}, {180, 20}},
};

void PrintTo(const TCentreCase& row, std::ostream* out) {
    *out << row.Name;
}

class WindowCentring : public testing::TestWithParam<TCentreCase> {};

TEST_P(WindowCentring, PutsTheFrameInTheMiddleAndKeepsItInside) {
    const TCentreCase& test = GetParam();
    EXPECT_EQ(CentredFramePosition(test.Frame, test.Area), test.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowCentring, testing::ValuesIn(CentreCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(MainWindow, FirstShownCentredOnTheScreenWithinOnePixel) {
    const auto window = start();
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << frame.x();
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << frame.y();
    EXPECT_TRUE(area.contains(frame));
}

TEST_F(MainWindow, FrameTheWindowSystemWillDrawIsCentredWithTheWindow) {
    m_services.Window.Frame = QMargins(4, 23, 4, 4);
    const auto window = start();
    const QRect area = window->screen()->availableGeometry();
    const QSize outer = window->size().grownBy(m_services.Window.Frame);
    const QPoint expectedClient =
        CentredFramePosition(outer, area) + QPoint(4, 23); // the client sits inside the frame
    EXPECT_EQ(window->geometry().topLeft(), expectedClient);
}

struct TFrameStatedCase {
    const char* Name;
    QMargins KnownInAdvance; // what the window system could tell before the first show
    QMargins Stated;         // what the window manager states once it has framed the window
};

const TFrameStatedCase FrameStatedCases[] = {
    // A window manager too busy to answer in time: placed as if frameless, then put right.
    {"UnknownInAdvance", QMargins(), QMargins(1, 20, 1, 1)},
    {"KnownInAdvance", QMargins(1, 20, 1, 1), QMargins(1, 20, 1, 1)},
    {"OnlyATitleBar", QMargins(), QMargins(0, 24, 0, 0)},
};

void PrintTo(const TFrameStatedCase& row, std::ostream* out) {
    *out << row.Name;
}

class FrameStated : public MainWindow, public testing::WithParamInterface<TFrameStatedCase> {};

TEST_P(FrameStated, WindowEndsCentredByTheFrameTheWindowManagerStates) {
    const TFrameStatedCase& test = GetParam();
    m_services.Window.Frame = test.KnownInAdvance;
    const auto window = start();
    const QRect area = window->screen()->availableGeometry();
    const QSize outer = window->size().grownBy(test.Stated);
    const QPoint expectedClient =
        CentredFramePosition(outer, area) + QPoint(test.Stated.left(), test.Stated.top());
    EXPECT_EQ(window->geometry().topLeft() == expectedClient, test.KnownInAdvance == test.Stated)
        << "before the frame was stated the window was at " << window->x() << "," << window->y();
    ASSERT_TRUE(m_services.Window.FrameStated) << "the placement never asked for the frame";
    m_services.Window.FrameStated(test.Stated);
    EXPECT_EQ(window->geometry().topLeft(), expectedClient)
        << "at " << window->x() << "," << window->y();
    EXPECT_EQ(window->size(), outer.shrunkBy(test.Stated));
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameStated, testing::ValuesIn(FrameStatedCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
