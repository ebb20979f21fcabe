// SPDX-License-Identifier: MIT
#include "widgets/status/TabfStatusBar.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStringList>
#include <gtest/gtest.h>

namespace velmora {
namespace {

/// A parent that records the right-clicks passed on to it.
class TRecordingParent : public QWidget {
public:
    QStringList Log;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        Log << QStringLiteral("menu at %1,%2").arg(event->pos().x()).arg(event->pos().y());
        event->accept();
    }
};

TabfStatusBar::TPanel Panel(const char* name, int width,
                            TabfStatusBar::TBevel bevel = TabfStatusBar::TBevel::Lowered) {
    TabfStatusBar::TPanel panel;
    panel.Name = QString::fromLatin1(name);
    panel.Width = width;
    panel.Bevel = bevel;
    return panel;
}

class StatusBar : public testing::Test {
protected:
    void SetUp() override {
        m_bar = new TabfStatusBar(&m_parent);
        m_bar->setGeometry(0, 100, 400, 19);
        m_bar->addPanel(Panel("First", 50, TabfStatusBar::TBevel::None));
        m_bar->addPanel(Panel("Second", 80));
        m_bar->addPanel(Panel("Last", 10));
        QObject::connect(m_bar, &TabfStatusBar::panelClicked, &m_parent, [this](int panel) {
            m_parent.Log << QStringLiteral("click %1").arg(panel);
        });
    }

    void release(const QPoint& at, Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonRelease, at, m_bar->mapToGlobal(at), button,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(m_bar, &event);
    }

    TRecordingParent m_parent;
    TabfStatusBar* m_bar = nullptr;
};

TEST_F(StatusBar, LaysPanelsOutFromTheLeftAndTheLastReachesTheRightEnd) {
    EXPECT_EQ(m_bar->panelRect(0), QRect(0, 0, 50, 19));
    EXPECT_EQ(m_bar->panelRect(1), QRect(52, 0, 80, 19));
    EXPECT_EQ(m_bar->panelRect(2), QRect(134, 0, 266, 19));
    m_bar->resize(600, 19);
    EXPECT_EQ(m_bar->panelRect(2), QRect(134, 0, 466, 19));
    m_bar->setPanelWidth(0, 20);
    EXPECT_EQ(m_bar->panelRect(1), QRect(22, 0, 80, 19));
}

TEST_F(StatusBar, FindsThePanelUnderAPoint) {
    EXPECT_EQ(m_bar->panelAt(QPoint(0, 5)), 0);
    EXPECT_EQ(m_bar->panelAt(QPoint(49, 5)), 0);
    EXPECT_EQ(m_bar->panelAt(QPoint(50, 5)), -1); // the gap
    EXPECT_EQ(m_bar->panelAt(QPoint(52, 5)), 1);
    EXPECT_EQ(m_bar->panelAt(QPoint(399, 18)), 2);
    EXPECT_EQ(m_bar->panelAt(QPoint(400, 5)), -1);
}

TEST_F(StatusBar, ReleaseOfTheLeftOrMiddleButtonClicksThePanelUnderIt) {
    release(QPoint(10, 5), Qt::LeftButton);
    release(QPoint(60, 5), Qt::MiddleButton);
    release(QPoint(51, 5), Qt::LeftButton);
    EXPECT_EQ(m_parent.Log, (QStringList{QStringLiteral("click 0"), QStringLiteral("click 1")}));
}

TEST_F(StatusBar, RightClickPassesTheMenuOnFirstThenClicksThePanel) {
    release(QPoint(10, 5), Qt::RightButton);
    EXPECT_TRUE(m_parent.Log.isEmpty());
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 5),
                            m_bar->mapToGlobal(QPoint(10, 5)));
    QApplication::sendEvent(m_bar, &event);
    EXPECT_EQ(m_parent.Log,
              (QStringList{QStringLiteral("menu at 10,105"), QStringLiteral("click 0")}));
}

TEST_F(StatusBar, MenuKeyPassesTheMenuOnWithoutAClick) {
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 5),
                            m_bar->mapToGlobal(QPoint(10, 5)));
    QApplication::sendEvent(m_bar, &event);
    EXPECT_EQ(m_parent.Log, (QStringList{QStringLiteral("menu at 10,105")}));
}

TEST_F(StatusBar, ReportsPointerMovesAndResizes) {
    QSignalSpy moves(m_bar, &TabfStatusBar::mouseMoved);
    QSignalSpy resizes(m_bar, &TabfStatusBar::resized);
    QMouseEvent move(QEvent::MouseMove, QPoint(33, 7), m_bar->mapToGlobal(QPoint(33, 7)),
                     Qt::NoButton, Qt::NoButton, Qt::ShiftModifier);
    QApplication::sendEvent(m_bar, &move);
    ASSERT_EQ(moves.size(), 1);
    EXPECT_EQ(moves[0][1].toPoint(), QPoint(33, 7));
    EXPECT_TRUE(m_bar->hasMouseTracking());
    m_parent.show();
    m_bar->resize(300, 19);
    EXPECT_GE(resizes.size(), 1);
}

TEST_F(StatusBar, PanelsAreAccessibleTextsThatFollowThePanels) {
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(m_bar);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->childCount(), 3);
    m_bar->setPanelText(1, QStringLiteral("Now this"));
    QAccessibleInterface* second = bar->child(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->role(), QAccessible::StaticText);
    EXPECT_EQ(second->text(QAccessible::Name), QStringLiteral("Now this"));
    EXPECT_EQ(second->text(QAccessible::Description), QStringLiteral("Second"));
    EXPECT_EQ(second->parent(), bar);
    EXPECT_EQ(bar->indexOfChild(second), 1);
    EXPECT_EQ(bar->child(1), second);
    EXPECT_EQ(bar->child(3), nullptr);
    EXPECT_EQ(second->rect().size(), QSize(80, 19));
}

} // namespace
} // namespace velmora
