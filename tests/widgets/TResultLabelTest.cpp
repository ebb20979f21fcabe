// SPDX-License-Identifier: MIT
#include "widgets/labels/TResultLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Where the figures stand on the entry page, and the room each may take.
constexpr QRect RateDesigned(541, 44, 78, 13);
constexpr QRect RateRoom(502, 44, 146, 41);
constexpr QRect TotalDesigned(541, 103, 78, 13);
constexpr QRect TotalRoom(502, 103, 146, 226);

QFont ResultFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

// A figure as the total shows it: "$", the digits grouped by three, two decimals.
std::string GroupedTotal(int digits) {
    std::string text = "$";
    for (int index = 0; index < digits; ++index) {
        if (index > 0 && (digits - index) % 3 == 0) {
            text += ',';
        }
        text += index == 0 ? '1' : '0';
    }
    return text + ".00";
}

enum class TFit { Designed, Widened, SmallerFont, Wrapped };

struct TFitCase {
    const char* Name;
    std::string Text;
    bool Total; // otherwise the average rate
    TFit Expected;
};

// Test names show the case's name, not its bytes.
void PrintTo(const TFitCase& row, std::ostream* out) {
    *out << row.Name;
}

const std::vector<TFitCase>& FitCases() {
    static const std::vector<TFitCase> cases = {
        {"ZeroTotal", "$0.00", true, TFit::Designed},
        {"WorkedExampleTotal", "$14,500.50", true, TFit::Designed},
        {"WorkedExampleAverage", "8.653%", false, TFit::Designed},
        {"LargestTypedAverage", "1000.000%", false, TFit::Designed},
        {"LargeTotal", "$31,275,800.74", true, TFit::Widened},
        {"LargestTypedTotal", "-$99,999,999.90", true, TFit::Widened},
        {"TrillionsTotal", "$999,999,999,999.99", true, TFit::Widened},
        {"TotalWithTrailingSymbol", "31.275.800,74 \xE2\x82\xAC", true, TFit::Widened},
        {"TwentyDigitTotal", "$99,999,999,999,999,999.99", true, TFit::SmallerFont},
        {"LargestDoubleTotal", GroupedTotal(309), true, TFit::Wrapped},
        {"LargestDoubleAverage", "1" + std::string(300, '0') + ".000%", false, TFit::Wrapped},
    };
    return cases;
}

class ResultLabelFit : public testing::TestWithParam<TFitCase> {
protected:
    void SetUp() override {
        m_page.setFixedSize(654, 336);
        m_page.setAutoFillBackground(true);
        QPalette palette = m_page.palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        m_page.setPalette(palette);
        const TFitCase& row = GetParam();
        m_designed = row.Total ? TotalDesigned : RateDesigned;
        m_room = row.Total ? TotalRoom : RateRoom;
        m_label = new TResultLabel(m_designed, m_room, ResultFont(), &m_page);
    }

    // Columns of the label, left to right, that hold ink.
    std::vector<bool> inkedColumns() const {
        const QImage image = m_label->grab().toImage();
        std::vector<bool> columns(static_cast<std::size_t>(image.width()), false);
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) < 160) {
                    columns[static_cast<std::size_t>(x)] = true;
                }
            }
        }
        return columns;
    }

    QWidget m_page;
    QRect m_designed;
    QRect m_room;
    TResultLabel* m_label = nullptr;
};

TEST_P(ResultLabelFit, KeepsItsCentreAndNeverCutsTheFigure) {
    const TFitCase& row = GetParam();
    const QString text = QString::fromStdString(row.Text);
    m_label->showResult(text);
    const QRect placed = m_label->geometry();
    const int pixelSize = m_label->font().pixelSize();

    EXPECT_EQ(m_label->text(), text);
    EXPECT_EQ(2 * placed.x() + placed.width(), 2 * m_designed.x() + m_designed.width())
        << "the centre moved";
    EXPECT_EQ(placed.y(), m_designed.y());
    EXPECT_GE(placed.left(), m_room.left());
    EXPECT_LE(placed.right(), m_room.right());
    EXPECT_LE(placed.bottom(), m_room.bottom());

    const QRect first = m_label->characterBox(0);
    const QRect last = m_label->characterBox(static_cast<int>(text.size()) - 1);
    switch (row.Expected) {
    case TFit::Designed:
        EXPECT_EQ(placed, m_designed);
        EXPECT_EQ(pixelSize, 12);
        break;
    case TFit::Widened:
        EXPECT_GT(placed.width(), m_designed.width());
        EXPECT_EQ(pixelSize, 12) << "the font was stepped down while widening was enough";
        EXPECT_EQ(first.top(), last.top()) << "one line";
        break;
    case TFit::SmallerFont:
        EXPECT_LT(pixelSize, 12);
        EXPECT_GE(pixelSize, TResultLabel::MinimumLegiblePixelSize);
        EXPECT_EQ(first.top(), last.top()) << "one line";
        break;
    case TFit::Wrapped:
        EXPECT_LE(pixelSize, TResultLabel::MinimumLegiblePixelSize);
        EXPECT_GT(last.top(), first.top()) << "more than one line";
        break;
    }

    // Every character is drawn inside the label: none lies beyond its sides or below it.
    for (int offset = 0; offset < text.size(); ++offset) {
        const QRect box = m_label->characterBox(offset);
        ASSERT_FALSE(box.isEmpty()) << "character " << offset;
        EXPECT_GE(box.left(), 0) << "character " << offset;
        EXPECT_LE(box.right(), placed.width() - 1) << "character " << offset;
        EXPECT_LT(box.top(), placed.height()) << "character " << offset;
    }
    // Drawn, the ink stays clear of both edges: a cut figure runs into them.
    const std::vector<bool> columns = inkedColumns();
    ASSERT_FALSE(columns.empty());
    EXPECT_FALSE(columns.front()) << "ink at the left edge";
    EXPECT_FALSE(columns.back()) << "ink at the right edge";
    EXPECT_NE(std::count(columns.begin(), columns.end(), true), 0) << "nothing drawn";
}

INSTANTIATE_TEST_SUITE_P(Figures, ResultLabelFit, testing::ValuesIn(FitCases()),
                         [](const testing::TestParamInfo<TFitCase>& row) {
                             return std::string(row.param.Name);
                         });

TEST(ResultLabel, ReturnsToItsDesignedPlaceAndFontForAShortFigure) {
    QWidget page;
    auto* label = new TResultLabel(TotalDesigned, TotalRoom, ResultFont(), &page);
    label->showResult(QString::fromStdString(GroupedTotal(309)));
    ASSERT_NE(label->geometry(), TotalDesigned);
    label->showResult(QStringLiteral("$14,500.50"));
    EXPECT_EQ(label->geometry(), TotalDesigned);
    EXPECT_EQ(label->font(), ResultFont());
}

TEST(ResultLabelAccessibility, CaptionNamesTheFigureAndTheFigureIsReadable) {
    QWidget page;
    auto* caption = new QLabel(QStringLiteral("Total Balance"), &page);
    auto* label = new TResultLabel(TotalDesigned, TotalRoom, ResultFont(), &page);
    label->setAccessibleName(QStringLiteral("Total balance"));
    caption->setBuddy(label);
    label->showResult(QStringLiteral("$31,275,800.74"));

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::StaticText);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Total balance"));
    EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("$31,275,800.74"));
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 14);
    EXPECT_EQ(text->text(0, -1), QStringLiteral("$31,275,800.74"));
    EXPECT_EQ(text->text(1, 3), QStringLiteral("31"));
    EXPECT_EQ(text->text(12, 99), QStringLiteral("74"));
    EXPECT_EQ(text->selectionCount(), 0);

    bool labelledByCaption = false;
    for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
        labelledByCaption = labelledByCaption || other->object() == caption;
    }
    EXPECT_TRUE(labelledByCaption) << "no labelled-by relation to the caption";
}

TEST(ResultLabelAccessibility, CharacterPositionsMatchWhatIsDrawn) {
    QWidget page;
    page.resize(654, 336);
    auto* label = new TResultLabel(TotalDesigned, TotalRoom, ResultFont(), &page);
    label->showResult(QStringLiteral("$31,275,800.74"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(label)->textInterface();
    ASSERT_NE(text, nullptr);
    for (int offset = 0; offset < 14; ++offset) {
        const QRect box = text->characterRect(offset);
        ASSERT_FALSE(box.isEmpty()) << offset;
        EXPECT_EQ(text->offsetAtPoint(box.center()), offset) << offset;
    }
    EXPECT_LT(text->characterRect(0).left(), text->characterRect(13).left());
    EXPECT_TRUE(text->characterRect(14).isEmpty());
    EXPECT_EQ(text->offsetAtPoint(label->mapToGlobal(QPoint(0, 0)) - QPoint(5, 5)), -1);
}

} // namespace
} // namespace velmora
