// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QDialog;

namespace velmora {

/// The one place a dialog runs its modal loop, with a test hook that can take the loop's
/// place (to provoke a failure inside it, which the real loop never lets escape).
class TModalLoop {
public:
    /// Shows `dialog` and waits until it is closed.
    static void Run(QDialog& dialog);

    /// While a hook is installed it runs instead of the modal loop. An empty function
    /// removes it.
    static void SetTestHook(std::function<void(QDialog&)> hook);
};

} // namespace velmora
