// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

namespace velmora {

/// Whether a field losing the focus for `reason` counts as left: the focus moves to another
/// control of the window. Focus that only goes away for a while (another window becomes
/// active, a popup menu opens, the menu bar is entered) leaves the field where it is.
constexpr bool MovesToAnotherControl(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

} // namespace velmora
