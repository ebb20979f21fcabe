// SPDX-License-Identifier: MIT
#include "TModalDialog.h"

#include <QDialog>
#include <utility>

namespace velmora {

namespace {

std::function<void(QDialog&)>& TestHook() {
    static std::function<void(QDialog&)> hook;
    return hook;
}

} // namespace

void TModalDialog::Run(QDialog& dialog) {
    if (TestHook()) {
        // A copy: the hook may replace itself while it runs.
        const std::function<void(QDialog&)> hook = TestHook();
        hook(dialog);
        return;
    }
    dialog.exec();
}

void TModalDialog::SetTestHook(std::function<void(QDialog&)> hook) {
    TestHook() = std::move(hook);
}

} // namespace velmora
