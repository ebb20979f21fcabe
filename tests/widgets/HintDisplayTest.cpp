// SPDX-License-Identifier: MIT
#include "widgets/hints/Hints.h"
#include "widgets/hints/TApplicationHint.h"
#include "widgets/hints/THTMLHint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora {
namespace {

void MoveOver(QWidget& target, const QPoint& local = QPoint(3, 3)) {
    QMouseEvent move(QEvent::MouseMove, local, target.mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
}

// Runs the event loop until the application hint has been worked out for every event so far.
void WaitUntilWorkedOut(const TApplicationHint& hint) {
    ASSERT_TRUE(QTest::qWaitFor([&hint] { return !hint.updatePending(); }));
}

// Runs the event loop until no tooltip waits to open: the moment one would have opened has
// passed.
void WaitUntilTheShowPauseHasPassed(const THTMLHint& tooltips) {
    ASSERT_TRUE(QTest::qWaitFor([&tooltips] { return tooltips.showDueIn() < 0; }));
    QCoreApplication::sendPostedEvents();
}

// The earliest a pause of `milliseconds` may end: Qt's coarse timers fire up to 5 % early.
qint64 Earliest(qint64 milliseconds) {
    return milliseconds * 95 / 100;
}

// When, from its making, a tooltip window was last shown and last hidden, in milliseconds.
class TTooltipTimes : public QObject {
public:
    TTooltipTimes() {
        m_clock.start();
        qApp->installEventFilter(this);
    }
    ~TTooltipTimes() override { qApp->removeEventFilter(this); }
    TTooltipTimes(const TTooltipTimes&) = delete;
    TTooltipTimes& operator=(const TTooltipTimes&) = delete;

    qint64 ShownAt = -1;
    qint64 HiddenAt = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* window = qobject_cast<QWidget*>(watched);
        if (window != nullptr && window->windowType() == Qt::ToolTip) {
            if (event->type() == QEvent::Show) {
                ShownAt = m_clock.elapsed();
            } else if (event->type() == QEvent::Hide) {
                HiddenAt = m_clock.elapsed();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QElapsedTimer m_clock;
};

class HintDisplay : public testing::Test {
protected:
    void SetUp() override {
        m_window.resize(300, 200);
        m_plain = new QPushButton(QStringLiteral("plain"), &m_window);
        m_plain->setGeometry(0, 0, 100, 30);
        m_hinted = new QPushButton(QStringLiteral("hinted"), &m_window);
        m_hinted->setGeometry(0, 50, 100, 30);
        SetHint(*m_hinted, QStringLiteral("Short| Long part"));
        m_inner = new QLabel(QStringLiteral("inner"), m_hinted);
        m_inner->setGeometry(5, 5, 40, 15);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        // A deactivation cancels a pending tooltip: on a busy machine the window's activation
        // could otherwise come after the test's first movement.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    }

    QWidget m_window;
    QPushButton* m_plain = nullptr;
    QPushButton* m_hinted = nullptr;
    QLabel* m_inner = nullptr;
};

TEST_F(HintDisplay, ApplicationHintIsTheFirstHintUpThePointersParentsAndChangesOnlyOnce) {
    TApplicationHint hint;
    int changes = 0;
    hint.setChangeHandler([&changes] { ++changes; });
    MoveOver(*m_inner);
    WaitUntilWorkedOut(hint);
    EXPECT_EQ(hint.hint(), QStringLiteral(" Long part"));
    MoveOver(*m_hinted, QPoint(60, 20));
    WaitUntilWorkedOut(hint);
    EXPECT_EQ(changes, 1);
    MoveOver(*m_plain);
    WaitUntilWorkedOut(hint);
    EXPECT_EQ(hint.hint(), QString());
    EXPECT_EQ(changes, 2);
}

TEST_F(HintDisplay, ApplicationHintIsEmptyOnceThePointerLeavesTheWindows) {
    TApplicationHint hint;
    MoveOver(*m_hinted);
    WaitUntilWorkedOut(hint);
    ASSERT_EQ(hint.hint(), QStringLiteral(" Long part"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&m_window, &leave);
    WaitUntilWorkedOut(hint);
    EXPECT_EQ(hint.hint(), QString());
}

TEST_F(HintDisplay, AnEnterWithoutAPositionKeepsThePointerWhereItWas) {
    TApplicationHint hint;
    MoveOver(*m_hinted);
    WaitUntilWorkedOut(hint);
    ASSERT_EQ(hint.hint(), QStringLiteral(" Long part"));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(m_plain, &enter);
    WaitUntilWorkedOut(hint);
    EXPECT_EQ(hint.hint(), QStringLiteral(" Long part"));
}

TEST_F(HintDisplay, TooltipShowsTheShortHintAfterTheRestAndHidesAfterItsPause) {
    THTMLHint tooltips(QFont(QStringLiteral("Liberation Sans")));
    tooltips.setPauses(100, 300);
    SetShowHint(m_window, true);
    const TTooltipTimes times;
    MoveOver(*m_hinted);
    EXPECT_EQ(tooltips.shownWindow(), nullptr) << "opened without a pause";
    EXPECT_GE(tooltips.showDueIn(), 0) << "no pause started";

    ASSERT_TRUE(QTest::qWaitFor([&tooltips] { return tooltips.shownWindow() != nullptr; }))
        << "never opened";
    EXPECT_GE(times.ShownAt, Earliest(100)) << "opened before the pause";
    EXPECT_EQ(tooltips.shownWindow()->text(), QStringLiteral("Short"));
    EXPECT_EQ(tooltips.shownWindow()->margin(), 0);
    EXPECT_EQ(tooltips.shownWindow()->windowType(), Qt::ToolTip);

    ASSERT_TRUE(QTest::qWaitFor([&tooltips] { return tooltips.shownWindow() == nullptr; }))
        << "still open after the hide pause";
    EXPECT_GE(times.HiddenAt - times.ShownAt, Earliest(300)) << "hidden before its pause";
}

TEST_F(HintDisplay, TooltipNeedsTheShowHintSettingTakenFromTheParents) {
    THTMLHint tooltips(QFont(QStringLiteral("Liberation Sans")));
    tooltips.setPauses(20, 1000);
    MoveOver(*m_hinted);
    WaitUntilTheShowPauseHasPassed(tooltips);
    EXPECT_EQ(tooltips.shownWindow(), nullptr);
    SetShowHint(m_window, true);
    SetShowHint(*m_hinted, false);
    MoveOver(*m_inner);
    WaitUntilTheShowPauseHasPassed(tooltips);
    EXPECT_EQ(tooltips.shownWindow(), nullptr);
    EXPECT_FALSE(ShowsHint(*m_inner));
    EXPECT_TRUE(ShowsHint(*m_plain));
}

TEST_F(HintDisplay, QtsOwnTooltipsNeverShow) {
    THTMLHint tooltips(QFont(QStringLiteral("Liberation Sans")));
    m_plain->setToolTip(QStringLiteral("Qt's own"));
    QHelpEvent help(QEvent::ToolTip, QPoint(3, 3), m_plain->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(m_plain, &help);
    // Qt opens its tooltip while it handles the event, or from work it posts.
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(QToolTip::isVisible());
}

// The status bar and the tooltip take the same control, the innermost one under the pointer,
// and the same hint, the first one up its parents, whichever widget takes the movement.
struct TSharedRuleCase {
    const char* Name;
    bool InnerTracksMoves; // the inner label then lets its parents see the movement as well
    bool InnerShowsHint;
    const char* Tooltip; // null where none opens
};

void PrintTo(const TSharedRuleCase& row, std::ostream* out) {
    *out << row.Name;
}

class HintDisplayRule : public HintDisplay, public testing::WithParamInterface<TSharedRuleCase> {};

TEST_P(HintDisplayRule, TooltipAndApplicationHintAgreeOnTheControl) {
    const TSharedRuleCase& row = GetParam();
    SetShowHint(m_window, true);
    SetShowHint(*m_inner, row.InnerShowsHint);
    m_inner->setMouseTracking(row.InnerTracksMoves);
    TApplicationHint hint;
    THTMLHint tooltips(QFont(QStringLiteral("Liberation Sans")));
    tooltips.setPauses(20, 5000);

    MoveOver(*m_inner);
    WaitUntilWorkedOut(hint);
    WaitUntilTheShowPauseHasPassed(tooltips);

    EXPECT_EQ(hint.hint(), QStringLiteral(" Long part"));
    const QLabel* shown = tooltips.shownWindow();
    if (row.Tooltip == nullptr) {
        EXPECT_EQ(shown, nullptr);
    } else {
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text().toStdString(), row.Tooltip);
    }
}

const TSharedRuleCase SharedRuleCases[] = {
    {"InnerControlShowsItsParentsHint", false, true, "Short"},
    {"InnerControlTurnedOffShowsNone", true, false, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Cases, HintDisplayRule, testing::ValuesIn(SharedRuleCases),
                         [](const testing::TestParamInfo<TSharedRuleCase>& tested) {
                             return std::string(tested.param.Name);
                         });

} // namespace
} // namespace velmora
