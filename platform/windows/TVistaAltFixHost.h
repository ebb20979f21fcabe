// SPDX-License-Identifier: MIT
#pragma once

#include "platform/windows/TVistaAltFix.h"

#include <QObject>

namespace velmora {

/// Gives `TVistaAltFix` its idle moments and its forms from Qt: a child of its owner, so it
/// goes with the main window; at each moment the event loop is about to wait, it hands the
/// component the native handles of the program's windows and dialogs.
class TVistaAltFixHost : public QObject {
public:
    explicit TVistaAltFixHost(QObject& owner);

private:
    void Idle();

    TVistaAltFix m_fix;
};

} // namespace velmora
