// SPDX-License-Identifier: MIT
#include "TBareStatusBar.h"

#include <QPainter>
#include <qdrawutil.h>

namespace velmora {

namespace {

constexpr int LinkPanelWidth = 120;
constexpr int PanelGap = 2;

} // namespace

TBareStatusBar::TBareStatusBar(QWidget* parent) : QWidget(parent) {}

void TBareStatusBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect link(0, 0, LinkPanelWidth, height());
    painter.setPen(Qt::blue);
    painter.drawText(link, Qt::AlignCenter, QStringLiteral("www.example.example"));

    const QRect hint(LinkPanelWidth + PanelGap, 0, width() - LinkPanelWidth - PanelGap, height());
    qDrawShadePanel(&painter, hint, palette(), true, 1);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(hint.adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Company - tagline"));
}

} // namespace velmora
