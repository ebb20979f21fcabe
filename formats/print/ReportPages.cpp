// SPDX-License-Identifier: MIT
#include "ReportPages.h"

#include "BalanceChartPainter.h"
#include "TextWrapping.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <vector>

namespace velmora {

namespace {

constexpr qreal TextPoints = 8.5;
constexpr qreal TablePoints = 7.5;
constexpr qreal Spacing = 10;
constexpr qreal CellPadding = 2;
// A chart's height on a page, and the least a chart needs before it moves to the next page.
constexpr qreal ChartShare = 0.48;
constexpr qreal SmallestChartShare = 0.3;
constexpr std::size_t MostLinesSharingAPage = 40;

QString Text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont Font(const char* family, qreal points) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    return font;
}

// One thing put on a page at a height: painted in a second pass, once the page count is known.
struct TPlacement {
    qreal Top = 0;
    std::function<void(QPainter&, qreal top)> Paint;
};

// Places blocks one below the other, starting a new page where the next does not fit.
class TPageFlow {
public:
    explicit TPageFlow(qreal height) : m_height(height) { m_pages.emplace_back(); }

    qreal Left() const { return m_height - m_top; }
    qreal Height() const { return m_height; }
    bool AtPageTop() const { return m_top == 0; }

    void NewPage() {
        m_pages.emplace_back();
        m_top = 0;
    }

    // Puts a block of `height` on this page, or on the next when it does not fit here.
    void Place(qreal height, std::function<void(QPainter&, qreal top)> paint) {
        if (height > Left() && !AtPageTop()) {
            NewPage();
        }
        m_pages.back().push_back({m_top, std::move(paint)});
        m_top += height;
    }

    void Skip(qreal height) { m_top = std::min(m_top + height, m_height); }

    const std::vector<std::vector<TPlacement>>& Pages() const { return m_pages; }

private:
    qreal m_height;
    qreal m_top = 0;
    std::vector<std::vector<TPlacement>> m_pages;
};

void PlaceText(TPageFlow& flow, const std::string& text, const QFont& font, qreal width,
               QPaintDevice* device) {
    const qreal lineHeight = QFontMetricsF(font, device).lineSpacing();
    for (const QString& line : WrappedLines(Text(text), font, width, device)) {
        flow.Place(lineHeight, [line, font, width, lineHeight](QPainter& painter, qreal top) {
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, top, width, lineHeight),
                             TextFlags(Qt::AlignLeft | Qt::AlignVCenter), line);
        });
    }
}

// A chart of `height`, or of what is left of the page when that is no less than the smallest
// readable share; else it starts the next page.
void PlaceChart(TPageFlow& flow, const TBalanceChart& chart, qreal width, qreal height) {
    if (flow.Left() < std::min(height, flow.Height() * SmallestChartShare)) {
        flow.NewPage();
    }
    height = std::min(height, flow.Left());
    const QFont font = Font("Liberation Sans", TablePoints);
    flow.Place(height, [&chart, width, height, font](QPainter& painter, qreal top) {
        DrawBalanceChart(painter, QRectF(0, top, width, height - Spacing), chart, font);
    });
}

// The table's columns: where each starts and how wide it is; the description takes the rest.
struct TColumns {
    std::array<qreal, 6> Left{};
    std::array<qreal, 6> Width{};
};

TColumns ColumnsOf(const QFont& font, qreal width, QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    const qreal month = metrics.horizontalAdvance(QStringLiteral("0000-00")) + 2 * CellPadding;
    const qreal number = metrics.horizontalAdvance(QStringLiteral("0000")) + 2 * CellPadding;
    const qreal money =
        metrics.horizontalAdvance(QStringLiteral("000,000,000,000.00")) + 2 * CellPadding;
    TColumns columns;
    columns.Width = {month, number, width - month - number - 3 * money, money, money, money};
    qreal left = 0;
    for (std::size_t c = 0; c < columns.Width.size(); ++c) {
        columns.Left[c] = left;
        left += columns.Width[c];
    }
    return columns;
}

void PaintRow(QPainter& painter, const TColumns& columns, qreal top, qreal lineHeight,
              const std::array<QStringList, 6>& cells) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // The counts and amounts line up on the right, the months and words on the left.
        const Qt::Alignment alignment =
            (c >= 3 || c == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
        for (qsizetype line = 0; line < cells[c].size(); ++line) {
            painter.drawText(QRectF(columns.Left[c] + CellPadding,
                                    top + static_cast<qreal>(line) * lineHeight,
                                    columns.Width[c] - 2 * CellPadding, lineHeight),
                             TextFlags(alignment), cells[c][line]);
        }
    }
}

void PlaceSchedule(TPageFlow& flow, const TScheduleTable& table, qreal width,
                   QPaintDevice* device) {
    const QFont font = Font("Liberation Sans", TablePoints);
    QFont headerFont = font;
    headerFont.setBold(true);
    const qreal lineHeight = QFontMetricsF(font, device).lineSpacing();
    const TColumns columns = ColumnsOf(font, width, device);
    // A description is broken over as many lines as it needs, once for all its months.
    std::map<std::string, QStringList> wrapped;
    const auto cellsOf = [&](const std::vector<std::string>& row) {
        std::array<QStringList, 6> cells;
        for (std::size_t c = 0; c < cells.size() && c < row.size(); ++c) {
            if (c == 2) {
                auto [place, added] = wrapped.try_emplace(row[c]);
                if (added) {
                    place->second = WrappedLines(Text(row[c]), font,
                                                 columns.Width[c] - 2 * CellPadding, device);
                }
                cells[c] = place->second;
            } else {
                cells[c] = QStringList{Text(row[c])};
            }
        }
        return cells;
    };
    const std::array<QStringList, 6> header = cellsOf(table.Header);
    const qreal headerHeight = lineHeight + CellPadding;
    const auto placeHeader = [&] {
        flow.Place(headerHeight,
                   [header, columns, lineHeight, headerFont, width](QPainter& painter, qreal top) {
                       painter.setFont(headerFont);
                       painter.setPen(Qt::black);
                       PaintRow(painter, columns, top, lineHeight, header);
                       painter.setPen(QPen(Qt::black, 0.5));
                       painter.drawLine(QPointF(0, top + lineHeight + CellPadding / 2),
                                        QPointF(width, top + lineHeight + CellPadding / 2));
                   });
    };
    if (flow.Left() < headerHeight + 3 * lineHeight) {
        flow.NewPage();
    }
    placeHeader();
    for (const std::vector<std::string>& row : table.Rows) {
        const std::array<QStringList, 6> cells = cellsOf(row);
        const qreal height =
            lineHeight * static_cast<qreal>(std::max<qsizetype>(1, cells[2].size()));
        if (height > flow.Left()) {
            flow.NewPage();
            placeHeader();
        }
        flow.Place(height, [cells, columns, lineHeight, font](QPainter& painter, qreal top) {
            painter.setFont(font);
            painter.setPen(Qt::black);
            PaintRow(painter, columns, top, lineHeight, cells);
        });
    }
}

} // namespace

void PaintReport(QPagedPaintDevice& device, const TPayoffPicture& picture) {
    QPainter painter(&device);
    const qreal width = device.width();
    const QFont footFont = Font("Liberation Sans", TablePoints);
    const qreal footHeight = QFontMetricsF(footFont, &device).lineSpacing() + Spacing;
    TPageFlow flow(device.height() - footHeight);

    QFont titleFont = Font("Liberation Sans", 14);
    titleFont.setBold(true);
    const QString title = Text(picture.Title);
    const qreal titleHeight = QFontMetricsF(titleFont, &device).lineSpacing() + Spacing;
    flow.Place(titleHeight, [title, titleFont, width](QPainter& p, qreal top) {
        p.setFont(titleFont);
        p.drawText(QRectF(0, top, width, titleFont.pointSizeF() * 1.5),
                   TextFlags(Qt::AlignLeft | Qt::AlignTop), title);
    });
    const QFont textFont = Font("Liberation Mono", TextPoints);
    PlaceText(flow, picture.Opening, textFont, width, &device);
    flow.Skip(Spacing);
    if (picture.DebtChart && picture.OrderChart) {
        // Both charts share the answer's page where they fit at a readable size; a legend of
        // many debts takes a page of its own.
        const qreal shared = std::clamp(flow.Left() / 2, flow.Height() * SmallestChartShare,
                                        flow.Height() * ChartShare);
        const bool manyDebts = picture.DebtChart->Lines.size() > MostLinesSharingAPage;
        PlaceChart(flow, *picture.DebtChart, width, manyDebts ? flow.Height() : shared);
        PlaceChart(flow, *picture.OrderChart, width, shared);
    }
    if (!picture.Schedule.Rows.empty()) {
        PlaceSchedule(flow, picture.Schedule, width, &device);
        flow.Skip(Spacing);
    }
    PlaceText(flow, picture.Closing, textFont, width, &device);

    const auto& pages = flow.Pages();
    const qreal footTop = device.height() - footHeight + Spacing;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0) {
            device.newPage();
        }
        for (const TPlacement& placement : pages[page]) {
            placement.Paint(painter, placement.Top);
        }
        painter.setFont(footFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, footTop, width, footHeight - Spacing),
                         TextFlags(Qt::AlignHCenter | Qt::AlignTop),
                         QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size()));
    }
}

} // namespace velmora
