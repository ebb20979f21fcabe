// SPDX-License-Identifier: MIT
#include "TBlockCaretStyle.h"

#include <QFontMetrics>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace velmora {

TBlockCaretStyle::TBlockCaretStyle(QStyle* baseStyle) : QProxyStyle(baseStyle) {}

int TBlockCaretStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric != PM_TextCursorWidth || !m_blockCaret) {
        return base;
    }
    const QFontMetrics metrics =
        option ? option->fontMetrics : (widget ? widget->fontMetrics() : QFontMetrics(QFont()));
    return std::max(base, metrics.horizontalAdvance(QLatin1Char('0')));
}

} // namespace velmora
