// SPDX-License-Identifier: MIT
#pragma once

#include "TCommandTarget.h"

class QWidget;

namespace velmora {

/// Puts the four toolbar buttons `btnReset`, `btnUpdate`, `btnHelp` and `btnAbout` on the
/// toolbar panel; each calls its handler on `target` with itself as sender.
void AddToolbarButtons(QWidget& panel, TCommandTarget& target);

} // namespace velmora
