// SPDX-License-Identifier: MIT
#include "TabfStatusBar.h"

#include "TStatusBarAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>
#include <utility>

namespace velmora {

namespace {

constexpr int PanelGap = 2;
constexpr int BevelWidth = 1;

} // namespace

TabfStatusBar::TabfStatusBar(QWidget* parent) : QWidget(parent) {
    // Every movement over the bar counts, not only with a button held.
    setMouseTracking(true);
    InstallStatusBarAccessibility();
}

int TabfStatusBar::addPanel(TPanel panel) {
    m_panels.push_back(std::move(panel));
    update();
    return panelCount() - 1;
}

const TabfStatusBar::TPanel& TabfStatusBar::panel(int index) const {
    return m_panels.at(static_cast<std::size_t>(index));
}

void TabfStatusBar::setPanelText(int index, const QString& text) {
    TPanel& changed = m_panels.at(static_cast<std::size_t>(index));
    if (changed.Text == text) {
        return;
    }
    changed.Text = text;
    update(panelRect(index));
    AnnouncePanelText(*this, index);
}

void TabfStatusBar::setPanelWidth(int index, int width) {
    m_panels.at(static_cast<std::size_t>(index)).Width = width;
    update();
}

QRect TabfStatusBar::panelRect(int index) const {
    int left = 0;
    for (int previous = 0; previous < index; ++previous) {
        left += panel(previous).Width + PanelGap;
    }
    const int width = index == panelCount() - 1 ? this->width() - left : panel(index).Width;
    return {left, 0, std::max(width, 0), height()};
}

int TabfStatusBar::panelAt(const QPoint& position) const {
    for (int index = 0; index < panelCount(); ++index) {
        if (panelRect(index).contains(position)) {
            return index;
        }
    }
    return -1;
}

void TabfStatusBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    for (int index = 0; index < panelCount(); ++index) {
        const TPanel& shown = panel(index);
        const QRect rect = panelRect(index);
        int inset = 0;
        if (shown.Bevel == TBevel::Lowered) {
            qDrawShadePanel(&painter, rect, palette(), true, BevelWidth);
            inset = BevelWidth;
        }
        const QRect textRect =
            rect.adjusted(inset + shown.Spacing, inset, -(inset + shown.Spacing), -inset);
        painter.save();
        painter.setClipRect(textRect);
        painter.setFont(shown.Font.value_or(font()));
        painter.setPen(shown.Colour.isValid() ? shown.Colour
                                              : palette().color(QPalette::WindowText));
        painter.drawText(textRect, static_cast<int>(shown.Alignment | Qt::AlignVCenter),
                         shown.Text);
        painter.restore();
    }
}

void TabfStatusBar::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT mouseMoved(event->modifiers(), event->position().toPoint());
}

void TabfStatusBar::mouseReleaseEvent(QMouseEvent* event) {
    // The right button's release is reported after the menu it opens, see contextMenuEvent.
    if (event->button() == Qt::RightButton) {
        return;
    }
    const int index = panelAt(event->position().toPoint());
    if (index >= 0) {
        Q_EMIT panelClicked(index);
    }
}

void TabfStatusBar::contextMenuEvent(QContextMenuEvent* event) {
    const int index = event->reason() == QContextMenuEvent::Mouse ? panelAt(event->pos()) : -1;
    // The menu of the parents opens first and has closed again when sending returns; only
    // then does the right button's release count as a click of the panel.
    if (QWidget* parent = parentWidget()) {
        QContextMenuEvent passedOn(event->reason(), mapToParent(event->pos()), event->globalPos(),
                                   event->modifiers());
        QApplication::sendEvent(parent, &passedOn);
    }
    event->accept();
    if (index >= 0) {
        Q_EMIT panelClicked(index);
    }
}

void TabfStatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Q_EMIT resized();
}

} // namespace velmora
