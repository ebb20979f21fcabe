// SPDX-License-Identifier: MIT
#include "widgets/notebook/TOvcNotebook.h"

#include "widgets/notebook/TNotebookTabBar.h"

#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

namespace velmora {
namespace {

QFont Font(const char* family, int pixelSize) {
    QFont font;
    font.setFamilies({QString::fromLatin1(family)});
    font.setPixelSize(pixelSize);
    return font;
}

// A notebook as the main window builds it: small captions, the active one larger and blue.
class Notebook : public testing::Test {
protected:
    void SetUp() override {
        m_notebook.setGeometry(0, 0, 658, 363);
        m_notebook.setFont(Font("Liberation Sans", 11));
        m_notebook.addTab(new QWidget(), QStringLiteral(" Weighted Velmora "));
        m_notebook.addTab(new QWidget(), QStringLiteral(" Another program of ours, at a price "));
        m_notebook.notebookTabBar()->setActiveCaption(ActiveFont(), Qt::blue);
        m_notebook.show();
    }

    static QFont ActiveFont() { return Font("Liberation Sans", 14); }

    // Pixels of the tab's caption area drawn in a plain blue.
    int bluePixelsIn(int index) {
        TNotebookTabBar* bar = m_notebook.notebookTabBar();
        const QImage image = bar->grab(bar->tabRect(index)).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor color = image.pixelColor(x, y);
                if (color.blue() > 150 && color.red() < 100 && color.green() < 100) {
                    ++count;
                }
            }
        }
        return count;
    }

    TOvcNotebook m_notebook;
};

TEST_F(Notebook, TheActiveCaptionAloneIsDrawnInBlue) {
    for (const int active : {0, 1, 0}) {
        SCOPED_TRACE(active);
        m_notebook.setCurrentIndex(active);
        const int inactive = 1 - active;
        EXPECT_GT(bluePixelsIn(active), 20);
        EXPECT_EQ(bluePixelsIn(inactive), 0);
    }
}

TEST_F(Notebook, TheActiveCaptionHasItsOwnFontAndTheOthersTheNotebooksFont) {
    TNotebookTabBar* bar = m_notebook.notebookTabBar();
    for (const int active : {0, 1, 0}) {
        SCOPED_TRACE(active);
        m_notebook.setCurrentIndex(active);
        const int inactive = 1 - active;
        EXPECT_EQ(bar->captionFont(active), ActiveFont());
        EXPECT_EQ(bar->captionColor(active), QColor(Qt::blue));
        EXPECT_EQ(bar->captionFont(inactive).pixelSize(), 11);
        EXPECT_NE(bar->captionColor(inactive), QColor(Qt::blue));
    }
}

TEST_F(Notebook, TheActiveTabIsWideEnoughForItsLargerCaption) {
    TNotebookTabBar* bar = m_notebook.notebookTabBar();
    const QFontMetrics active(ActiveFont());
    for (const int index : {1, 0}) {
        SCOPED_TRACE(index);
        m_notebook.setCurrentIndex(1 - index);
        const int widthInactive = bar->tabRect(index).width();
        m_notebook.setCurrentIndex(index);
        const int widthActive = bar->tabRect(index).width();
        EXPECT_GT(widthActive, active.horizontalAdvance(bar->tabText(index)));
        EXPECT_GT(widthActive, widthInactive);
    }
}

} // namespace
} // namespace velmora
