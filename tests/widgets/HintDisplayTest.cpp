// SPDX-License-Identifier: MIT
#include "widgets/Hints.h"
#include "widgets/TApplicationHint.h"
#include "widgets/THTMLHint.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace velmora {
namespace {

void MoveOver(QWidget& target, const QPoint& local = QPoint(3, 3)) {
    QMouseEvent move(QEvent::MouseMove, local, target.mapToGlobal(local), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
}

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
    QTest::qWait(1);
    EXPECT_EQ(hint.hint(), QStringLiteral(" Long part"));
    MoveOver(*m_hinted, QPoint(60, 20));
    QTest::qWait(1);
    EXPECT_EQ(changes, 1);
    MoveOver(*m_plain);
    QTest::qWait(1);
    EXPECT_EQ(hint.hint(), QString());
    EXPECT_EQ(changes, 2);
}

TEST_F(HintDisplay, ApplicationHintIsEmptyOnceThePointerLeavesTheWindows) {
    TApplicationHint hint;
    MoveOver(*m_hinted);
    QTest::qWait(1);
    ASSERT_EQ(hint.hint(), QStringLiteral(" Long part"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&m_window, &leave);
    QTest::qWait(1);
    EXPECT_EQ(hint.hint(), QString());
}

TEST_F(HintDisplay, TooltipShowsTheShortHintAfterTheRestAndHidesAfterItsPause) {
    THTMLHint tooltips(QFont(QStringLiteral("Liberation Sans")));
    tooltips.setPauses(100, 300);
    SetShowHint(m_window, true);
    MoveOver(*m_hinted);
    QTest::qWait(50);
    EXPECT_EQ(tooltips.shownWindow(), nullptr) << "opened before the pause";
    QTest::qWait(150);
    ASSERT_NE(tooltips.shownWindow(), nullptr);
    EXPECT_EQ(tooltips.shownWindow()->text(), QStringLiteral("Short"));
    EXPECT_EQ(tooltips.shownWindow()->margin(), 0);
    EXPECT_EQ(tooltips.shownWindow()->windowType(), Qt::ToolTip);
    QTest::qWait(400);
    EXPECT_EQ(tooltips.shownWindow(), nullptr) << "still open after the hide pause";
}

TEST_F(HintDisplay, TooltipNeedsTheShowHintSettingTakenFromTheParents) {
    THTMLHint tooltips(QFont(QStringLiteral("Liberation Sans")));
    tooltips.setPauses(20, 1000);
    MoveOver(*m_hinted);
    QTest::qWait(80);
    EXPECT_EQ(tooltips.shownWindow(), nullptr);
    SetShowHint(m_window, true);
    SetShowHint(*m_hinted, false);
    MoveOver(*m_inner);
    QTest::qWait(80);
    EXPECT_EQ(tooltips.shownWindow(), nullptr);
    EXPECT_FALSE(ShowsHint(*m_inner));
    EXPECT_TRUE(ShowsHint(*m_plain));
}

TEST_F(HintDisplay, QtsOwnTooltipsNeverShow) {
    THTMLHint tooltips(QFont(QStringLiteral("Liberation Sans")));
    m_plain->setToolTip(QStringLiteral("Qt's own"));
    QHelpEvent help(QEvent::ToolTip, QPoint(3, 3), m_plain->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(m_plain, &help);
    QTest::qWait(20);
    EXPECT_FALSE(QToolTip::isVisible());
}

} // namespace
} // namespace velmora
