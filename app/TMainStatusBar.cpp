// SPDX-License-Identifier: MIT
#include "TMainStatusBar.h"

#include "Fonts.h"
#include "app/LinkConfiguration.h"
#include "widgets/ExceptionHandling.h"
#include "widgets/hints/Hints.h"
#include "widgets/status/TabfStatusBar.h"

#include <QApplication>

namespace velmora {

namespace {

/// The indexes of the status bar's panels.
constexpr int WebPanel = 0;  // the company site, as a link
constexpr int HintPanel = 1; // the long hint of what the pointer rests on

TabfStatusBar* CreateBar(QWidget& parent) {
    auto* bar = new TabfStatusBar(&parent);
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
    bar->addPanel(web);

    TabfStatusBar::TPanel hint;
    hint.Name = QStringLiteral("HintPanel");
    hint.Width = 482;
    hint.Text = QStringLiteral("Halvorn Software - ") + MakerTagline();
    hint.Spacing = 2;
    bar->addPanel(hint);
    return bar;
}

} // namespace

TMainStatusBar& TMainStatusBar::Create(QWidget& parent, TGoOnline goOnline) {
    // A child of the bar: it goes when the bar goes, and nothing of the bar outlives it.
    return *new TMainStatusBar(*CreateBar(parent), std::move(goOnline));
}

TMainStatusBar::TMainStatusBar(TabfStatusBar& bar, TGoOnline goOnline)
    : QObject(&bar), m_bar(&bar), m_goOnline(std::move(goOnline)) {
    connect(m_bar, &TabfStatusBar::mouseMoved, this,
            [this](Qt::KeyboardModifiers shift, const QPoint& position) {
                Guarded(m_bar, [this, shift, position] {
                    statusBarMouseMove(m_bar, shift, position.x(), position.y());
                });
            });
    connect(m_bar, &TabfStatusBar::panelClicked, this,
            [this](int panel) { Guarded(m_bar, [this, panel] { statusBarPanelClick(panel); }); });
    connect(m_bar, &TabfStatusBar::resized, this,
            [this] { Guarded(m_bar, [this] { statusBarResize(m_bar); }); });
}

void TMainStatusBar::showHint(const QString& hint) {
    m_bar->setPanelText(HintPanel, LongHint(hint));
}

void TMainStatusBar::statusBarMouseMove(QObject* /*sender*/, Qt::KeyboardModifiers /*shift*/, int x,
                                        int /*y*/) {
    // Two limits on purpose: from 115 to 120 the default cursor shows with the visit text.
    int webWidth = m_bar->panel(WebPanel).Width;
    m_bar->setCursor(x < webWidth - 5 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    webWidth = m_bar->panel(WebPanel).Width;
    m_bar->setPanelText(HintPanel, x > webWidth
                                       ? QStringLiteral("Halvorn Software")
                                       : QStringLiteral("Click to visit ") + CompanySiteName());
}

void TMainStatusBar::statusBarPanelClick(int panel) {
    if (m_bar->panel(panel).Name != QLatin1String("WebPanel")) {
        return;
    }
    // A link that cannot be opened from the status bar is not worth a message.
    try {
        m_goOnline(m_bar);
    } catch (...) { // NOLINT(bugprone-empty-catch)
    }
}

void TMainStatusBar::statusBarResize(QObject* /*sender*/) {
    m_bar->setPanelWidth(HintPanel, m_bar->width() - m_bar->panel(WebPanel).Width - 2);
}

} // namespace velmora
