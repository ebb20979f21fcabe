// SPDX-License-Identifier: MIT
#include "ExceptionHandling.h"

#include "TMessageBox.h"
#include "core/ProgramIdentity.h"

#include <utility>

namespace velmora {

namespace {

// The one application-wide handler, like the application object's exception event: set once
// by the main window's start-up, read by every guarded handler.
TExceptionHandler& InstalledHandler() {
    static TExceptionHandler handler;
    return handler;
}

QString MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

} // namespace

void SetApplicationExceptionHandler(TExceptionHandler handler) {
    InstalledHandler() = std::move(handler);
}

void ShowStandardErrorBox(const std::exception_ptr& error) noexcept {
    try {
        const QString title =
            QString::fromUtf8(ProgramTitle.data(), static_cast<qsizetype>(ProgramTitle.size()));
        TMessageBox::Show(nullptr, title, MessageOf(error), TMessageBox::Icon::Error);
    } catch (...) {
        // Nothing is left to report an error of the error box with.
    }
}

void HandleApplicationException(QObject* sender, const std::exception_ptr& error) noexcept {
    if (!error || IsErrorOfKind<EAbort>(error)) {
        return;
    }
    const TExceptionHandler& handler = InstalledHandler();
    if (!handler) {
        ShowStandardErrorBox(error);
        return;
    }
    try {
        handler(sender, error);
    } catch (...) {
        ShowStandardErrorBox(std::current_exception());
    }
}

} // namespace velmora
