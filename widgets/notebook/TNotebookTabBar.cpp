// SPDX-License-Identifier: MIT
#include "TNotebookTabBar.h"

#include <QFontMetrics>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <algorithm>

namespace velmora {

TNotebookTabBar::TNotebookTabBar(QWidget* parent) : QTabBar(parent) {}

void TNotebookTabBar::setActiveCaption(const QFont& font, const QColor& color) {
    m_activeFont = font;
    m_activeColor = color;
    m_hasActiveCaption = true;
    // The active tab's width depends on the caption font: setting a caption lays the tabs
    // out again.
    for (int index = 0; index < count(); ++index) {
        setTabText(index, tabText(index));
    }
}

QFont TNotebookTabBar::captionFont(int index) const {
    return m_hasActiveCaption && index == currentIndex() ? m_activeFont : font();
}

QColor TNotebookTabBar::captionColor(int index) const {
    if (m_hasActiveCaption && index == currentIndex()) {
        return m_activeColor;
    }
    const QColor own = tabTextColor(index);
    return own.isValid() ? own : palette().color(foregroundRole());
}

QSize TNotebookTabBar::tabSizeHint(int index) const {
    QSize hint = QTabBar::tabSizeHint(index);
    if (m_hasActiveCaption && index == currentIndex()) {
        const QString caption = tabText(index);
        const QFontMetrics active(m_activeFont);
        const int extraWidth =
            active.horizontalAdvance(caption) - fontMetrics().horizontalAdvance(caption);
        const int extraHeight = active.height() - fontMetrics().height();
        hint += QSize(std::max(0, extraWidth), std::max(0, extraHeight));
    }
    return hint;
}

void TNotebookTabBar::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    const auto drawTab = [this, &painter](int index) {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        option.palette.setColor(foregroundRole(), captionColor(index));
        painter.setFont(captionFont(index));
        painter.drawControl(QStyle::CE_TabBarTabLabel, option);
    };
    // The active tab last, so its raised shape lies over its neighbours.
    for (int index = 0; index < count(); ++index) {
        if (index != currentIndex()) {
            drawTab(index);
        }
    }
    if (currentIndex() >= 0) {
        drawTab(currentIndex());
    }
}

} // namespace velmora
