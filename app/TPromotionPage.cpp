// SPDX-License-Identifier: MIT
#include "TPromotionPage.h"

#include "Fonts.h"
#include "PromotionTexts.h"
#include "app/LinkConfiguration.h"
#include "widgets/ExceptionHandling.h"
#include "widgets/TImage.h"
#include "widgets/hints/Hints.h"
#include "widgets/labels/THTMLabel.h"

#include <QFrame>
#include <QPalette>
#include <QPixmap>

namespace velmora {

namespace {

THTMLabel* MakeText(TPlatformServices& services, QWidget* parent, const char* name,
                    const QRect& bounds, const QString& html) {
    auto* label = new THTMLabel(services, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(bounds);
    label->setHTMLText(html);
    return label;
}

} // namespace

TPromotionPage::TPromotionPage(TPlatformServices& services, QWidget* parent)
    : QWidget(parent), m_services(services) {
    setObjectName(QStringLiteral("Page2"));
}

void TPromotionPage::showEvent(QShowEvent* event) {
    ensureBuilt();
    QWidget::showEvent(event);
}

void TPromotionPage::ensureBuilt() {
    if (!m_built) {
        m_built = true;
        build();
    }
}

void TPromotionPage::build() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel4"));
    panel->setGeometry(4, 5, 647, 325);
    panel->setFrameStyle(QFrame::NoFrame);
    panel->setFont(WindowFont(TFontRole::Page));
    QPalette colors = panel->palette();
    colors.setColor(QPalette::Window, colors.color(QPalette::Base));
    panel->setPalette(colors);
    panel->setAutoFillBackground(true);

    const QString promotedSite = PromotedSiteAddress();
    MakeText(m_services, panel, "HTMLabel2", {11, 30, 368, 177}, PromotionBodyText(promotedSite));

    auto* screenShot = new TImage(panel);
    screenShot->setObjectName(QStringLiteral("imgScreenShot"));
    screenShot->move(383, 12);
    screenShot->setPicture(QPixmap(QStringLiteral(":/promotion/screenshot.png")));
    // The one control of the window that shows its hint as a tooltip too.
    SetHint(*screenShot, PromotionScreenShotHint());
    SetShowHint(*screenShot, true);
    screenShot->setAccessibleName(PromotedProductName());
    connect(screenShot, &TImage::OnClick, this,
            [this, screenShot] { Q_EMIT screenShotClicked(screenShot); });
    connect(screenShot, &TImage::OnMouseMove, this, [this, screenShot] {
        Guarded(screenShot, [this, screenShot] { imgScreenShotMouseMove(screenShot); });
    });

    THTMLabel* heading = MakeText(m_services, panel, "HTMLabel3", {10, 7, 303, 20},
                                  PromotionHeadingText(promotedSite));
    SetHint(*heading, PromotionHeadingHint());

    MakeText(m_services, panel, "HTMLabel1", {11, 222, 629, 98},
             PromotionFooterText(ResourceSiteAddress() + SecondSisterPage()));

    // Made while the page is being shown: the panel, and with it its controls, must appear.
    panel->show();
}

void TPromotionPage::imgScreenShotMouseMove(QObject* sender) {
    if (auto* image = qobject_cast<QWidget*>(sender)) {
        image->setCursor(Qt::PointingHandCursor);
    }
}

} // namespace velmora
