// SPDX-License-Identifier: MIT
#include "MainStatusBar.h"

#include "Fonts.h"
#include "app/LinkConfiguration.h"
#include "widgets/TabfStatusBar.h"

#include <QApplication>

namespace velmora {

// Builds the status bar from two TPanel descriptions, a flat blue link caption and a wide hint
// that starts with the maker's tagline.
TabfStatusBar* CreateMainStatusBar(QWidget* parent) {
    auto* bar = new TabfStatusBar(parent);
    bar->setObjectName(QStringLiteral("statusBar"));
    // The desktop's status-bar font, not the window's.
    bar->setFont(QApplication::font("QStatusBar"));
    bar->setAccessibleName(QStringLiteral("Status bar"));

    TabfStatusBar::TPanel web;
    web.Name = QStringLiteral("WebPanel");
    web.Width = 120;
    web.Bevel = TabfStatusBar::TBevel::None;
    web.Text = CompanySiteName();
    web.Alignment = Qt::AlignHCenter;
    web.Font = WindowFont(TFontRole::WebLink);
    web.Colour = Qt::blue;
    // Added first because the header gives WebPanel index 0 and HintPanel index 1; the order of
    // the two addPanel calls has to agree with those constants.
    bar->addPanel(web);

    TabfStatusBar::TPanel hint;
    hint.Name = QStringLiteral("HintPanel");
    hint.Width = 482;
    hint.Text = QStringLiteral("Halvorn Software - ") + MakerTagline();
    hint.Spacing = 2;
    bar->addPanel(hint);
    return bar;
}

} // namespace velmora
