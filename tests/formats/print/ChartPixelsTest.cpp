// SPDX-License-Identifier: MIT
// The charts as a person sees them: drawn into an image and read back pixel by pixel.
#include "finance/ExactDecimal.h"
#include "formats/PayoffPictureFigures.h"
#include "formats/print/BalanceChartPainter.h"
#include "formats/print/LineStyles.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace velmora {
namespace {

constexpr int Scale = 2; // pixels per point
constexpr QRectF Area(20, 20, 600, 380);

class ChartPixels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "chart_pixels_tests";
        static char* argv[] = {name, nullptr};
        if (QGuiApplication::instance() == nullptr) {
            s_application = std::make_unique<QGuiApplication>(argc, argv);
        }
    }

    // Gone before the statics are, as Qt's fonts need.
    static void TearDownTestSuite() { s_application.reset(); }

    static QImage Blank() {
        QImage image(680 * Scale, 440 * Scale, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    static TChartGeometry Draw(QImage& image, const TBalanceChart& chart) {
        QPainter painter(&image);
        painter.scale(Scale, Scale);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(9);
        return DrawBalanceChart(painter, Area, chart, font);
    }

private:
    static inline std::unique_ptr<QGuiApplication> s_application;
};

bool Near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
               std::abs(qBlue(pixel) - colour.blue()) <
           60;
}

// Whether a pixel of `colour` lies in the rectangle, given in points.
bool AnyIn(const QImage& image, const QRectF& points, const QColor& colour) {
    const QRect pixels = QRectF(points.topLeft() * Scale, points.bottomRight() * Scale)
                             .toAlignedRect()
                             .intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (Near(image.pixel(x, y), colour)) {
                return true;
            }
        }
    }
    return false;
}

TPayoffPicture PictureOf(int count, TCents budget, const std::string& longName = {}) {
    std::vector<TPayoffDebt> debts;
    for (int k = 0; k < count; ++k) {
        const std::string name =
            k == 0 && !longName.empty() ? longName : "Debt " + std::to_string(k + 1);
        debts.push_back({name, ParseExactDecimal(std::to_string(900 + k * 37)),
                         ParseExactDecimal(std::to_string(k % 7 * 3)), ParseExactDecimal("15")});
    }
    const TPayoffLedger ledger = PreparePayoffLedger(debts);
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, budget, TPayoffOrder::Avalanche);
    return PayoffPictureOf(ledger, analysis, MachineNumberFormat(), {2027, 1}, "");
}

struct TChartCase {
    const char* Name;
    int Debts;
    TCents Budget;
};

constexpr TChartCase ChartCases[] = {
    {"OneDebt", 1, 5000},
    {"OneDebtOneMonth", 1, 100000},
    {"TenDebts", 10, 50000},
    {"TwoHundredDebts", 200, 2000000},
};

class ChartLines : public ChartPixels, public ::testing::WithParamInterface<TChartCase> {};

// Drawn alone (the other lines kept in place but empty, so each keeps its style), each line
// is seen left of its cleared month, its mark at 0 on that month's place, and nothing of it
// to the right.
TEST_P(ChartLines, EachLineReachesZeroAtItsClearedMonth) {
    const TPayoffPicture picture = PictureOf(GetParam().Debts, GetParam().Budget);
    ASSERT_TRUE(picture.DebtChart);
    const TBalanceChart& full = *picture.DebtChart;
    for (std::size_t k = 0; k < full.Lines.size(); ++k) {
        TBalanceChart alone = full;
        for (std::size_t other = 0; other < alone.Lines.size(); ++other) {
            if (other != k) {
                alone.Lines[other].Balances.clear();
                alone.Lines[other].ClearedMonth = 0;
            }
        }
        QImage image = Blank();
        const TChartGeometry geometry = Draw(image, alone);
        const QRectF plot = geometry.Plot;
        const int cleared = full.Lines[k].ClearedMonth;
        ASSERT_GT(cleared, 0);
        const qreal x = plot.left() + plot.width() * cleared / full.Months;
        const QColor colour = LineStyleOf(k).Colour;
        const std::string name = full.Lines[k].Label;
        EXPECT_TRUE(AnyIn(image, QRectF(x - 1.5, plot.bottom() - 1.5, 3, 3), colour)) << name;
        EXPECT_TRUE(AnyIn(
            image, QRectF(QPointF(plot.left(), plot.top()), QPointF(x, plot.bottom() - 4)), colour))
            << name;
        EXPECT_FALSE(AnyIn(
            image, QRectF(QPointF(x + 4, plot.top()), QPointF(plot.right(), plot.bottom() - 4)),
            colour))
            << name;
    }
}

// Lines, legend, labels and title stay inside the area they were given.
TEST_P(ChartLines, NothingIsDrawnOutsideItsArea) {
    const TPayoffPicture picture =
        PictureOf(GetParam().Debts, GetParam().Budget,
                  "A description far too long for any legend's column: Études, € and Кредит "
                  "over and over, Études, € and Кредит");
    QImage image = Blank();
    Draw(image, *picture.DebtChart);
    const QRect inside = QRectF(Area.topLeft() * Scale, Area.bottomRight() * Scale).toAlignedRect();
    int outside = 0;
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool white = image.pixel(x, y) == qRgb(255, 255, 255);
            if (!white && !inside.contains(x, y)) {
                ++outside;
            }
            drawn += white ? 0 : 1;
        }
    }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(drawn, 0);
}

INSTANTIATE_TEST_SUITE_P(Plans, ChartLines, ::testing::ValuesIn(ChartCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(LineStyles, TheFirstFortyDifferInColourDashesOrMark) {
    std::set<std::tuple<QRgb, int, int>> styles;
    for (std::size_t k = 0; k < 40; ++k) {
        const TLineStyle style = LineStyleOf(k);
        styles.insert(
            {style.Colour.rgb(), static_cast<int>(style.Dashes), static_cast<int>(style.Mark)});
        if (k > 0) {
            const TLineStyle before = LineStyleOf(k - 1);
            EXPECT_NE(style.Colour, before.Colour);
            EXPECT_NE(style.Dashes, before.Dashes);
        }
    }
    EXPECT_EQ(styles.size(), 40U);
}

} // namespace
} // namespace velmora
