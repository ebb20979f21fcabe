// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QTabBar>

namespace velmora {

/// The notebook's row of tabs: the active tab's caption is drawn in a font and colour of
/// its own, the other captions in the tab bar's font and colour. The active tab is made
/// wide enough for its caption in that font.
class TNotebookTabBar : public QTabBar {
    Q_OBJECT

public:
    explicit TNotebookTabBar(QWidget* parent = nullptr);

    void setActiveCaption(const QFont& font, const QColor& color);
    QFont captionFont(int index) const;
    QColor captionColor(int index) const;

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont m_activeFont;
    QColor m_activeColor;
    bool m_hasActiveCaption = false;
};

} // namespace velmora
