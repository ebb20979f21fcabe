// SPDX-License-Identifier: MIT
#include "PictureFiles.h"

#include "BalanceChartPainter.h"
#include "ReportPages.h"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <cmath>

namespace velmora {

namespace {

// Points: the unit every page and chart is laid out in.
constexpr int PointsPerInch = 72;
// PNG: twice the points, sharp on a screen of today.
constexpr int PngPixelsPerPoint = 2;
constexpr qreal MarginMillimetres = 15;
constexpr qreal ChartFilePoints = 9;

QFont ChartFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(ChartFilePoints);
    return font;
}

QPageSize PageSizeOf(TPaperSize paper) {
    return QPageSize(paper == TPaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
}

void WriteReport(QSaveFile& file, const TPrintRequest& request) {
    QPdfWriter writer(&file);
    writer.setResolution(PointsPerInch);
    writer.setTitle(QString::fromUtf8(request.Picture->Title.c_str()));
    writer.setCreator(QStringLiteral("velmora-cli"));
    writer.setPageLayout(QPageLayout(
        PageSizeOf(request.Paper), QPageLayout::Portrait,
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter));
    PaintReport(writer, *request.Picture);
}

void WriteSvg(QSaveFile& file, const TBalanceChart& chart) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setResolution(PointsPerInch);
    svg.setSize(QSize(ChartFileWidth, ChartFileHeight));
    svg.setViewBox(QRect(0, 0, ChartFileWidth, ChartFileHeight));
    svg.setTitle(QString::fromUtf8(chart.Title.c_str()));
    QPainter painter(&svg);
    painter.fillRect(QRectF(0, 0, ChartFileWidth, ChartFileHeight), Qt::white);
    DrawBalanceChart(painter, QRectF(8, 8, ChartFileWidth - 16, ChartFileHeight - 16), chart,
                     ChartFont());
}

bool WritePng(QSaveFile& file, const TBalanceChart& chart) {
    QImage image(ChartFileWidth * PngPixelsPerPoint, ChartFileHeight * PngPixelsPerPoint,
                 QImage::Format_RGB32);
    // Fonts in points come out in pixels at this resolution; the painter doubles both.
    const int dotsPerMetre = static_cast<int>(std::lround(PointsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(PngPixelsPerPoint, PngPixelsPerPoint);
        DrawBalanceChart(painter, QRectF(8, 8, ChartFileWidth - 16, ChartFileHeight - 16), chart,
                         ChartFont());
    }
    return image.save(&file, "PNG");
}

} // namespace

std::string WritePictureFile(const TPrintRequest& request) {
    const QString path = QString::fromUtf8(request.Path.c_str());
    const TPayoffPicture& picture = *request.Picture;
    if (request.File != TPictureFile::Report && !picture.DebtChart) {
        return "no chart: the budget carries no plan";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return "cannot write \"" + request.Path + "\": " + file.errorString().toStdString();
    }
    bool drawn = true;
    switch (request.File) {
    case TPictureFile::Report:
        WriteReport(file, request);
        break;
    case TPictureFile::ChartSvg:
        WriteSvg(file, *picture.DebtChart);
        break;
    case TPictureFile::ChartPng:
        drawn = WritePng(file, *picture.DebtChart);
        break;
    }
    if (!drawn || !file.commit()) {
        return "cannot write \"" + request.Path + "\": " + file.errorString().toStdString();
    }
    return {};
}

} // namespace velmora
