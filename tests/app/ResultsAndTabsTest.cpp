// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "widgets/entry/TOvcNumericField.h"
#include "widgets/notebook/TNotebookTabBar.h"
#include "widgets/notebook/TOvcNotebook.h"

#include <QAccessible>

namespace velmora {
namespace {

using ResultsAndTabs = MainWindow;

// Three full balance fields and a fourth: $31,275,800.74, wider than the designed label.
constexpr char LargeTotalFile[] = "[LastValues]\r\nBalance1=9999999.99\r\nRate1=5\r\n"
                                  "Balance2=9999999.99\r\nRate2=6\r\nBalance3=9999999.99\r\n"
                                  "Rate3=7\r\nBalance4=1275800.77\r\nRate4=8\r\n"
                                  "[GeneralValues]\r\nRun=1\r\n";

TEST_F(ResultsAndTabs, LargeTotalIsShownWholeAroundTheDesignedCentre) {
    writeValuesFile(LargeTotalFile);
    const auto window = start();
    auto* total = child<QLabel>(*window, QStringLiteral("lblBalance"));
    EXPECT_EQ(total->text(), QStringLiteral("$31,275,800.74"));
    EXPECT_GT(total->width(), 78);
    EXPECT_EQ(2 * total->x() + total->width(), 2 * 541 + 78) << "the centre moved";
    EXPECT_GE(total->width(), total->fontMetrics().horizontalAdvance(total->text()));
    EXPECT_EQ(total->font().pixelSize(), 12);
    // The caption above stays over the figure.
    auto* caption = child<QLabel>(*window, QStringLiteral("Label3"));
    EXPECT_EQ(2 * caption->x() + caption->width(), 2 * total->x() + total->width());
}

// A stored 1.005 shows as written in its field, $1.01, and the field hands that figure to the
// calculation, so the total agrees with it.
TEST_F(ResultsAndTabs, StoredHalfCentShowsTheSameInItsFieldAndInTheTotal) {
    writeValuesFile("[LastValues]\r\nBalance1=1.005\r\n[GeneralValues]\r\nRun=1\r\n");
    const auto window = start();
    EXPECT_EQ(child<TOvcNumericField>(*window, QStringLiteral("edtBalance1"))->text(),
              QStringLiteral("$1.01"));
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$1.01"));
}

TEST_F(ResultsAndTabs, ResultsAreReadableByNameAndTextAfterACalculation) {
    const auto window = start();
    typeAndLeave(*window, QStringLiteral("edtBalance1"), QStringLiteral("2500"));
    typeAndLeave(*window, QStringLiteral("edtRate1"), QStringLiteral("18.99"));
    typeAndLeave(*window, QStringLiteral("edtBalance2"), QStringLiteral("12000.50"));
    typeAndLeave(*window, QStringLiteral("edtRate2"), QStringLiteral("6.5"));

    struct TExpected {
        const char* Label;
        const char* Caption;
        const char* Name;
        const char* Figure;
    };
    const TExpected results[] = {
        {"lblAverageRate", "Label2", "Average interest rate", "8.653%"},
        {"lblBalance", "Label3", "Total balance", "$14,500.50"},
    };
    for (const TExpected& expected : results) {
        SCOPED_TRACE(expected.Label);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(
            child<QLabel>(*window, QString::fromLatin1(expected.Label)));
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromLatin1(expected.Name));
        ASSERT_NE(accessible->textInterface(), nullptr);
        EXPECT_EQ(accessible->textInterface()->text(0, -1), QString::fromLatin1(expected.Figure));
        QObject* caption = child<QLabel>(*window, QString::fromLatin1(expected.Caption));
        bool labelledByCaption = false;
        for (const auto& [other, relation] : accessible->relations(QAccessible::Label)) {
            labelledByCaption = labelledByCaption || other->object() == caption;
        }
        EXPECT_TRUE(labelledByCaption);
    }
}

TEST_F(ResultsAndTabs, ActiveTabCaptionIsBlueArialAndTheSecondTabHasAName) {
    const auto window = start();
    auto* notebook = child<TOvcNotebook>(*window, QStringLiteral("nbkMain"));
    TNotebookTabBar* tabs = notebook->notebookTabBar();
    for (const int active : {0, 1, 0}) {
        SCOPED_TRACE(active);
        notebook->setCurrentIndex(active);
        const int inactive = 1 - active;
        EXPECT_EQ(tabs->captionColor(active), QColor(Qt::blue));
        EXPECT_EQ(tabs->captionFont(active).pixelSize(), 12);
        EXPECT_TRUE(tabs->captionFont(active).families().contains(QStringLiteral("Arial")));
        EXPECT_NE(tabs->captionColor(inactive), QColor(Qt::blue));
        EXPECT_EQ(tabs->captionFont(inactive).pixelSize(), 11);
    }
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs);
    ASSERT_NE(bar, nullptr);
    QStringList tabNames;
    for (int index = 0; index < bar->childCount(); ++index) {
        if (bar->child(index)->role() == QAccessible::PageTab) {
            tabNames << bar->child(index)->text(QAccessible::Name);
        }
    }
    EXPECT_EQ(tabNames,
              QStringList({QStringLiteral(" Weighted Velmora "), QStringLiteral("Promotion")}));
}

} // namespace
} // namespace velmora
