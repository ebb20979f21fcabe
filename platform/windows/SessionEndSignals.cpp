// SPDX-License-Identifier: MIT
#include "platform/SessionEndSignals.h"

namespace velmora {

// Windows ends a desktop session through the application's commit-data request, which the
// main window answers itself; there is no signal to watch.
TSessionEndSignals::TSessionEndSignals(QObject* parent) : QObject(parent) {}

TSessionEndSignals::~TSessionEndSignals() = default;

void TSessionEndSignals::connectNotify(const QMetaMethod& /*signal*/) {}

void TSessionEndSignals::drain() {}

} // namespace velmora
