// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QObject;

namespace velmora {

// A control's hint is one string: the part before the first "|" is its short hint (the
// tooltip text), the part after it its long hint (the status-bar text); a hint without "|"
// serves as both. It is kept apart from Qt's tooltip and status tip, which Qt would show
// by itself.

void SetHint(QObject& control, const QString& hint);

/// The control's hint; empty when it has none.
QString HintOf(const QObject& control);

QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

} // namespace velmora
