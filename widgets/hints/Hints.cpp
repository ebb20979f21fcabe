// SPDX-License-Identifier: MIT
#include "Hints.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

namespace velmora {

namespace {

constexpr char HintProperty[] = "velmoraHint";
constexpr char ShowHintProperty[] = "velmoraShowHint";
constexpr QChar Separator = QLatin1Char('|');

} // namespace

void SetHint(QObject& control, const QString& hint) {
    control.setProperty(HintProperty, hint);
    if (auto* widget = qobject_cast<QWidget*>(&control)) {
        widget->setAccessibleDescription(LongHint(hint));
    }
}

QString HintOf(const QObject& control) {
    return control.property(HintProperty).toString();
}

QString InheritedHint(const QWidget* control) {
    for (; control != nullptr; control = control->parentWidget()) {
        QString hint = HintOf(*control);
        if (!hint.isEmpty()) {
            return hint;
        }
    }
    return {};
}

void SetShowHint(QWidget& control, bool show) {
    control.setProperty(ShowHintProperty, show);
}

bool ShowsHint(const QWidget& control) {
    for (const QWidget* widget = &control; widget != nullptr; widget = widget->parentWidget()) {
        const QVariant setting = widget->property(ShowHintProperty);
        if (setting.isValid()) {
            return setting.toBool();
        }
        if (widget->isWindow()) {
            break;
        }
    }
    return false;
}

QString ShortHint(const QString& hint) {
    const qsizetype separator = hint.indexOf(Separator);
    return separator < 0 ? hint : hint.left(separator);
}

QString LongHint(const QString& hint) {
    const qsizetype separator = hint.indexOf(Separator);
    return separator < 0 ? hint : hint.mid(separator + 1);
}

} // namespace velmora
