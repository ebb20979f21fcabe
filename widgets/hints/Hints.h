// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace velmora {

// A control's hint is one string: the part before the first "|" is its short hint (the
// tooltip text), the part after it its long hint (the status-bar text); a hint without "|"
// serves as both. It is kept apart from Qt's tooltip and status tip, which Qt would show
// by itself.

/// Also makes the long hint the accessible description of a widget, so a screen reader
/// reads out what the status bar shows.
void SetHint(QObject& control, const QString& hint);

/// The control's hint; empty when it has none.
QString HintOf(const QObject& control);

/// The hint that counts for a control: the first non-empty one from the control up through
/// its parents; empty for a null control. The status-bar hint and the tooltips both use it.
QString InheritedHint(const QWidget* control);

/// Whether the control shows its short hint as a tooltip; a control without a setting of
/// its own takes its parent's, and a window without one shows none.
void SetShowHint(QWidget& control, bool show);
bool ShowsHint(const QWidget& control);

QString ShortHint(const QString& hint);
QString LongHint(const QString& hint);

} // namespace velmora
