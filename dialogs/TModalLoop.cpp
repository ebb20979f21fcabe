// SPDX-License-Identifier: MIT
#include "TModalLoop.h"

#include <QDialog>
#include <utility>

namespace velmora {

namespace {

std::function<void(QDialog&)>& TestHook() {
    static std::function<void(QDialog&)> hook;
    return hook;
}

} // namespace

void TModalLoop::Run(QDialog& dialog) {
    if (TestHook()) {
        // A copy: the hook may replace itself while it runs.
        const std::function<void(QDialog&)> hook = TestHook();
        hook(dialog);
        return;
    }
    dialog.exec();
}

void TModalLoop::SetTestHook(std::function<void(QDialog&)> hook) {
    TestHook() = std::move(hook);
}

} // namespace velmora
