// SPDX-License-Identifier: MIT
#pragma once

#include "formats/PayoffPicture.h"

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRectF>

namespace velmora {

/// Where a drawn chart put its months and balances.
struct TChartGeometry {
    QRectF Plot; // the area inside the axes
    int Months = 1;
    std::int64_t TopBalance = 1;

    /// The place of the balance `cents` at the end of `month` (0: the opening).
    QPointF PointOf(int month, std::int64_t cents) const;
};

/// Draws `chart` inside `area` (the painter's units are points): the title, the balance axis
/// with its marks on the left, the calendar months below, each line in its own style, a
/// mark where each line reaches 0 when the chart asks for it, and the legend below in as many
/// columns as it needs, each label shortened with an ellipsis to its column. Nothing is drawn
/// outside `area`.
TChartGeometry DrawBalanceChart(QPainter& painter, const QRectF& area, const TBalanceChart& chart,
                                const QFont& font);

} // namespace velmora
