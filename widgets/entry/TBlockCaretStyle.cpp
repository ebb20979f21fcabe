// SPDX-License-Identifier: MIT
#include "TBlockCaretStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace velmora {

TBlockCaretStyle::TBlockCaretStyle(QStyle* baseStyle) : QProxyStyle(baseStyle) {}

TBlockCaretStyle* TBlockCaretStyle::Shared() {
    static QPointer<TBlockCaretStyle> shared;
    if (shared.isNull()) {
        shared = new TBlockCaretStyle(QStyleFactory::create(QApplication::style()->name()));
        shared->setParent(QCoreApplication::instance());
    }
    return shared;
}

int TBlockCaretStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                  const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    // The line edit asks for its caret width with only a style option, which names the field
    // as its style object.
    const QObject* field = widget != nullptr   ? widget
                           : option != nullptr ? option->styleObject
                                               : nullptr;
    if (metric != PM_TextCursorWidth || field == nullptr ||
        !field->property(BlockCaretProperty).toBool()) {
        return base;
    }
    const QFontMetrics metrics =
        option ? option->fontMetrics : (widget ? widget->fontMetrics() : QFontMetrics(QFont()));
    return std::max(base, metrics.horizontalAdvance(QLatin1Char('0')));
}

} // namespace velmora
