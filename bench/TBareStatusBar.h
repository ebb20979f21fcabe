// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace velmora {

/// A status bar that paints its two panels itself, as the main window's does: a link-like
/// text without a bevel, then a lowered panel with the hint text. No child widgets.
class TBareStatusBar : public QWidget {
public:
    explicit TBareStatusBar(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace velmora
