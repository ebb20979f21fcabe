// SPDX-License-Identifier: MIT
#include "Hints.h"

#include <QObject>
#include <QVariant>

namespace velmora {

namespace {

constexpr char HintProperty[] = "velmoraHint";
constexpr QChar Separator = QLatin1Char('|');

} // namespace

void SetHint(QObject& control, const QString& hint) {
    control.setProperty(HintProperty, hint);
}

QString HintOf(const QObject& control) {
    return control.property(HintProperty).toString();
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
