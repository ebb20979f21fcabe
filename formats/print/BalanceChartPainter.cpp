// SPDX-License-Identifier: MIT
#include "BalanceChartPainter.h"

#include "LineStyles.h"
#include "TextWrapping.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>

namespace velmora {

namespace {

constexpr qreal LineWidth = 1.6;
constexpr qreal MarkSize = 5;
constexpr qreal SampleWidth = 22; // the line drawn beside a legend label
constexpr qreal Gap = 4;
// The legend takes at most this share of the chart's height; its font shrinks to fit.
constexpr qreal MostLegendShare = 0.45;
constexpr qreal SmallestLegendPoints = 4.5;
constexpr int MostLegendColumns = 8;

QString Text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QPen LinePen(const TLineStyle& style) {
    return {style.Colour, LineWidth, style.Dashes, Qt::FlatCap, Qt::RoundJoin};
}

void DrawMark(QPainter& painter, const QPointF& centre, const TLineStyle& style) {
    painter.save();
    painter.setPen(QPen(style.Colour, 0.6));
    painter.setBrush(style.Colour);
    const qreal r = MarkSize / 2;
    switch (style.Mark) {
    case TMarkShape::Circle:
        painter.drawEllipse(centre, r, r);
        break;
    case TMarkShape::Square:
        painter.drawRect(QRectF(centre.x() - r, centre.y() - r, MarkSize, MarkSize));
        break;
    case TMarkShape::Triangle:
        painter.drawPolygon(
            QPolygonF({centre + QPointF(0, -r), centre + QPointF(r, r), centre + QPointF(-r, r)}));
        break;
    case TMarkShape::Diamond:
        painter.drawPolygon(QPolygonF({centre + QPointF(0, -r), centre + QPointF(r, 0),
                                       centre + QPointF(0, r), centre + QPointF(-r, 0)}));
        break;
    }
    painter.restore();
}

// The legend's columns and font: the fewest columns, at the largest font, that fit the height.
struct TLegendLayout {
    QFont Font;
    int Columns = 1;
    int Rows = 0;
    qreal RowHeight = 0;
    qreal Height() const { return Rows * RowHeight; }
};

TLegendLayout LegendLayoutOf(const TBalanceChart& chart, const QFont& font, qreal mostHeight,
                             QPaintDevice* device) {
    const int count = static_cast<int>(chart.Lines.size());
    TLegendLayout layout;
    layout.Font = font;
    for (qreal points = font.pointSizeF(); points >= SmallestLegendPoints; points -= 0.5) {
        layout.Font.setPointSizeF(points);
        layout.RowHeight = QFontMetricsF(layout.Font, device).height() + 1;
        // As few columns as hold every row: the wider a column, the less of a label is cut.
        for (int columns = 1; columns <= MostLegendColumns; ++columns) {
            layout.Columns = columns;
            layout.Rows = (count + columns - 1) / columns;
            if (layout.Height() <= mostHeight) {
                return layout;
            }
        }
    }
    return layout;
}

void DrawLegend(QPainter& painter, const QRectF& box, const TBalanceChart& chart,
                const TLegendLayout& layout) {
    painter.setFont(layout.Font);
    const QFontMetricsF metrics(layout.Font, painter.device());
    const qreal columnWidth = box.width() / layout.Columns;
    for (std::size_t k = 0; k < chart.Lines.size(); ++k) {
        const int row = static_cast<int>(k) % std::max(layout.Rows, 1);
        const int column = static_cast<int>(k) / std::max(layout.Rows, 1);
        const QPointF origin(box.left() + column * columnWidth, box.top() + row * layout.RowHeight);
        const qreal middle = origin.y() + layout.RowHeight / 2;
        const TLineStyle style = LineStyleOf(k);
        painter.setPen(LinePen(style));
        painter.drawLine(QPointF(origin.x(), middle), QPointF(origin.x() + SampleWidth, middle));
        if (chart.MarksCleared) {
            DrawMark(painter, QPointF(origin.x() + SampleWidth / 2, middle), style);
        }
        const qreal labelWidth = columnWidth - SampleWidth - 2 * Gap;
        const QString label =
            metrics.elidedText(Text(chart.Lines[k].Label), Qt::ElideRight, labelWidth);
        painter.setPen(Qt::black);
        painter.drawText(
            QRectF(origin.x() + SampleWidth + Gap, origin.y(), labelWidth, layout.RowHeight),
            TextFlags(Qt::AlignLeft | Qt::AlignVCenter), label);
    }
}

} // namespace

QPointF TChartGeometry::PointOf(int month, std::int64_t cents) const {
    const qreal x = Plot.left() + Plot.width() * month / Months;
    const qreal y =
        Plot.bottom() - Plot.height() * static_cast<qreal>(cents) / static_cast<qreal>(TopBalance);
    return {x, y};
}

TChartGeometry DrawBalanceChart(QPainter& painter, const QRectF& area, const TBalanceChart& chart,
                                const QFont& font) {
    painter.save();
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);
    QPaintDevice* device = painter.device();

    QFont titleFont = font;
    titleFont.setBold(true);
    titleFont.setPointSizeF(font.pointSizeF() * 1.2);
    const QFontMetricsF titleMetrics(titleFont, device);
    const QFontMetricsF metrics(font, device);

    const TLegendLayout legend =
        LegendLayoutOf(chart, font, area.height() * MostLegendShare, device);
    qreal labelWidth = 0;
    for (const TAxisMark& mark : chart.BalanceMarks) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(Text(mark.Label)));
    }
    // Half a month label either side of the plot, so the last month's label stays inside.
    qreal monthLabelWidth = 0;
    for (const TAxisMark& mark : chart.MonthMarks) {
        monthLabelWidth = std::max(monthLabelWidth, metrics.horizontalAdvance(Text(mark.Label)));
    }
    const qreal left = area.left() + std::max(labelWidth + Gap, monthLabelWidth / 2);
    const qreal right = area.right() - monthLabelWidth / 2 - Gap;
    const qreal top = area.top() + titleMetrics.height() + Gap + metrics.height() / 2;
    const qreal bottom = area.bottom() - legend.Height() - 2 * Gap - metrics.height() - Gap;

    TChartGeometry geometry;
    geometry.Plot = QRectF(QPointF(left, top), QPointF(right, std::max(bottom, top + 1)));
    geometry.Months = chart.Months;
    geometry.TopBalance = chart.TopBalance;
    const QRectF& plot = geometry.Plot;

    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), titleMetrics.height()),
                     TextFlags(Qt::AlignLeft | Qt::AlignVCenter),
                     titleMetrics.elidedText(Text(chart.Title), Qt::ElideRight, area.width()));

    painter.setFont(font);
    const QPen gridPen(QColor(0xd0, 0xd0, 0xd0), 0.5);
    for (const TAxisMark& mark : chart.BalanceMarks) {
        const qreal y = geometry.PointOf(0, mark.Value).y();
        painter.setPen(gridPen);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), y - metrics.height() / 2, left - Gap - area.left(),
                                metrics.height()),
                         TextFlags(Qt::AlignRight | Qt::AlignVCenter), Text(mark.Label));
    }
    for (const TAxisMark& mark : chart.MonthMarks) {
        const qreal x = geometry.PointOf(static_cast<int>(mark.Value), 0).x();
        painter.setPen(gridPen);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x - monthLabelWidth / 2 - Gap, plot.bottom() + Gap,
                                monthLabelWidth + 2 * Gap, metrics.height()),
                         TextFlags(Qt::AlignHCenter | Qt::AlignTop), Text(mark.Label));
    }
    painter.setPen(QPen(Qt::black, 0.8));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    painter.save();
    // A mark on the axis may reach half its size past the plot; nothing else does.
    painter.setClipRect(plot.adjusted(-MarkSize, -MarkSize, MarkSize, MarkSize));
    for (std::size_t k = 0; k < chart.Lines.size(); ++k) {
        const TBalanceLine& line = chart.Lines[k];
        QPolygonF points;
        points.reserve(static_cast<qsizetype>(line.Balances.size()));
        // A cleared line ends at its mark.
        const std::size_t end = line.ClearedMonth > 0
                                    ? static_cast<std::size_t>(line.ClearedMonth) + 1
                                    : line.Balances.size();
        for (std::size_t month = 0; month < std::min(end, line.Balances.size()); ++month) {
            points << geometry.PointOf(static_cast<int>(month), line.Balances[month]);
        }
        const TLineStyle style = LineStyleOf(k);
        painter.setPen(LinePen(style));
        painter.drawPolyline(points);
        if (chart.MarksCleared && line.ClearedMonth > 0) {
            DrawMark(painter, geometry.PointOf(line.ClearedMonth, 0), style);
        }
    }
    painter.restore();

    DrawLegend(painter,
               QRectF(area.left(), area.bottom() - legend.Height(), area.width(), legend.Height()),
               chart, legend);
    painter.restore();
    return geometry;
}

} // namespace velmora
