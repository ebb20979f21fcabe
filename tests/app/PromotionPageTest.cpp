// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "app/LinkConfiguration.h"
#include "app/PromotionTexts.h"
#include "widgets/TImage.h"
#include "widgets/hints/Hints.h"
#include "widgets/hints/THTMLHint.h"
#include "widgets/labels/THTMLabel.h"
#include "widgets/labels/TOvcURL.h"

#include <QMouseEvent>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <string>

namespace velmora {
namespace {

struct TControlCase {
    const char* Name = nullptr;
    QRect Bounds;
};

// In their order of creation.
const TControlCase PanelControls[] = {
    {"HTMLabel2", {11, 30, 368, 177}},
    {"imgScreenShot", {383, 12, 250, 195}},
    {"HTMLabel3", {10, 7, 303, 20}},
    {"HTMLabel1", {11, 222, 629, 98}},
};

QStringList LinkTargets(const QString& html) {
    static const QRegularExpression href(QStringLiteral(R"re(<A\s+href="([^"]*)")re"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList targets;
    auto match = href.globalMatch(html);
    while (match.hasNext()) {
        targets << match.next().captured(1);
    }
    return targets;
}

class PromotionPage : public MainWindow {
protected:
    /// The window with its second page in front.
    std::unique_ptr<TfrmMain> startOnPromotion() {
        auto window = start();
        child<QTabWidget>(*window, QStringLiteral("nbkMain"))->setCurrentIndex(1);
        return window;
    }

    static QString text(const TfrmMain& window, const char* name) {
        return child<THTMLabel>(window, QLatin1String(name))->HTMLText();
    }
};

TEST_F(PromotionPage, TabCaptionAdvertisesThePromotedProduct) {
    auto window = start();
    auto* notebook = child<QTabWidget>(*window, QStringLiteral("nbkMain"));
    ASSERT_EQ(notebook->count(), 2);
    EXPECT_EQ(notebook->widget(1)->objectName(), QStringLiteral("Page2"));
    const QString caption = notebook->tabText(1);
    EXPECT_TRUE(caption.contains(PromotedProductName())) << caption.toStdString();
    EXPECT_FALSE(caption.contains(QLatin1Char('\n')));
}

TEST_F(PromotionPage, ControlsAreMadeWhenThePageIsFirstShown) {
    auto window = start();
    EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("Panel4")), nullptr);
    child<QTabWidget>(*window, QStringLiteral("nbkMain"))->setCurrentIndex(1);
    auto* panel = child<QWidget>(*window, QStringLiteral("Panel4"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    for (const TControlCase& row : PanelControls) {
        EXPECT_TRUE(child<QWidget>(*window, QLatin1String(row.Name))->isVisible()) << row.Name;
    }
}

TEST_F(PromotionPage, PanelAndControlsAtTheirPlacesInCreationOrder) {
    auto window = startOnPromotion();
    auto* panel = child<QWidget>(*window, QStringLiteral("Panel4"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(4, 5, 647, 325));
    EXPECT_EQ(panel->parentWidget()->objectName(), QStringLiteral("Page2"));
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(panel->palette().color(QPalette::Window), panel->palette().color(QPalette::Base));
    EXPECT_EQ(panel->font().pixelSize(), 11);

    QStringList order;
    for (QObject* object : panel->children()) {
        if (object->isWidgetType()) {
            order << object->objectName();
        }
    }
    EXPECT_EQ(order.join(QLatin1Char(',')).toStdString(),
              "HTMLabel2,imgScreenShot,HTMLabel3,HTMLabel1");
    for (const TControlCase& row : PanelControls) {
        EXPECT_EQ(child<QWidget>(*window, QLatin1String(row.Name))->geometry(), row.Bounds)
            << row.Name;
    }
}

TEST_F(PromotionPage, LinksCarryTheirReferralCodes) {
    auto window = startOnPromotion();
    const QString body = PromotedSiteAddress() + QStringLiteral("index.php?ref=KFWW168");
    const QString heading = PromotedSiteAddress() + QStringLiteral("index.php?ref=QELV45");
    const QString second =
        ResourceSiteAddress() + SecondSisterPage() + QStringLiteral("?ref=KFWW168");

    EXPECT_EQ(LinkTargets(text(*window, "HTMLabel3")), QStringList{heading});
    EXPECT_EQ(LinkTargets(text(*window, "HTMLabel2")), QStringList({body, body, body}));
    EXPECT_EQ(LinkTargets(text(*window, "HTMLabel1")), QStringList({second, second}));
    EXPECT_EQ(text(*window, "HTMLabel2").count(QStringLiteral("<P>")), 3);
    EXPECT_TRUE(text(*window, "HTMLabel3").contains(QStringLiteral("<B><A")));
}

TEST_F(PromotionPage, TextLinksOpenByThemselvesAndLeaveUrlOnlineAlone) {
    auto window = startOnPromotion();
    auto* heading = child<THTMLabel>(*window, QStringLiteral("HTMLabel3"));
    QPoint onLink;
    for (int x = 0; x < heading->width() && onLink.isNull(); ++x) {
        if (!heading->anchorAt(QPoint(x, 8)).isEmpty()) {
            onLink = QPoint(x + 2, 8);
        }
    }
    ASSERT_FALSE(onLink.isNull());
    const QString before = child<TOvcURL>(*window, QStringLiteral("UrlOnline"))->URL();

    QTest::mousePress(heading, Qt::RightButton, {}, onLink);

    ASSERT_EQ(m_services.Opened.size(), 1U);
    EXPECT_EQ(m_services.Opened[0], PromotedSiteAddress() + QStringLiteral("index.php?ref=QELV45"));
    EXPECT_EQ(child<TOvcURL>(*window, QStringLiteral("UrlOnline"))->URL(), before);
    QTest::mouseRelease(heading, Qt::RightButton, {}, onLink);
}

TEST_F(PromotionPage, HintsAndTheScreenShotsHandCursor) {
    auto window = startOnPromotion();
    auto* heading = child<QWidget>(*window, QStringLiteral("HTMLabel3"));
    auto* screenShot = child<TImage>(*window, QStringLiteral("imgScreenShot"));
    EXPECT_EQ(HintOf(*heading), QStringLiteral("Click to visit our web site and learn more ..."));
    EXPECT_TRUE(heading->toolTip().isEmpty());
    EXPECT_EQ(HintOf(*screenShot), PromotionScreenShotHint());
    EXPECT_TRUE(PromotionScreenShotHint().contains(PromotedProductName()));
    EXPECT_TRUE(ShowsHint(*screenShot));
    EXPECT_FALSE(ShowsHint(*heading));
    EXPECT_EQ(screenShot->accessibleDescription(), PromotionScreenShotHint());
    for (const char* name : {"HTMLabel1", "HTMLabel2", "Panel4"}) {
        EXPECT_TRUE(HintOf(*child<QWidget>(*window, QLatin1String(name))).isEmpty()) << name;
    }

    EXPECT_NE(screenShot->cursor().shape(), Qt::PointingHandCursor);
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), screenShot->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(screenShot, &move);
    EXPECT_EQ(screenShot->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PromotionPage, ScreenShotShowsItsHintAsATooltipAfterTheRest) {
    auto window = startOnPromotion();
    auto* screenShot = child<TImage>(*window, QStringLiteral("imgScreenShot"));
    const auto* tooltips = child<THTMLHint>(*window, QStringLiteral("HTMLHint1"));
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), screenShot->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(screenShot, &move);
    ASSERT_TRUE(QTest::qWaitFor([tooltips] { return tooltips->shownWindow() != nullptr; }))
        << "no tooltip opened";
    EXPECT_EQ(tooltips->shownWindow()->text(), PromotionScreenShotHint());
}

TEST_F(PromotionPage, ScreenShotIsA24BitPicture) {
    const QImage picture(QStringLiteral(":/promotion/screenshot.png"));
    EXPECT_EQ(picture.size(), QSize(250, 195));
    EXPECT_FALSE(picture.hasAlphaChannel());
    EXPECT_FALSE(picture.allGray());
}

} // namespace
} // namespace velmora
