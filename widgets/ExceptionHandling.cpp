// SPDX-License-Identifier: MIT
#include "ExceptionHandling.h"

#include "TMessageBox.h"
#include "core/ProgramIdentity.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace velmora {

namespace {

// The one application-wide handler, like the application object's exception event: set once
// by the main window's start-up, read by every guarded handler.
TExceptionHandler& InstalledHandler() {
    static TExceptionHandler handler;
    return handler;
}

// The window the error arose in, when it is on the screen: a box is never put over a window
// that is not its sender's, which could be closed while the box is open.
QWidget* WindowOf(QObject* sender) {
    auto* widget = qobject_cast<QWidget*>(sender);
    return widget != nullptr && widget->window()->isVisible() ? widget->window() : nullptr;
}

} // namespace

QString ErrorText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void SetApplicationExceptionHandler(TExceptionHandler handler) {
    InstalledHandler() = std::move(handler);
}

void ShowStandardErrorBox(QWidget* owner, const std::exception_ptr& error) noexcept {
    try {
        const QString title =
            QString::fromUtf8(ProgramTitle.data(), static_cast<qsizetype>(ProgramTitle.size()));
        TMessageBox::Show(owner, title, ErrorText(error), TMessageBox::Icon::Error);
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
        ShowStandardErrorBox(WindowOf(sender), error);
        return;
    }
    try {
        handler(sender, error);
    } catch (...) {
        ShowStandardErrorBox(WindowOf(sender), std::current_exception());
    }
}

void PostApplicationException(QObject* sender, const std::exception_ptr& error) noexcept {
    QObject* context = sender != nullptr ? sender : QCoreApplication::instance();
    try {
        if (context != nullptr && QMetaObject::invokeMethod(
                                      context,
                                      [origin = QPointer<QObject>(sender), error] {
                                          HandleApplicationException(origin.data(), error);
                                      },
                                      Qt::QueuedConnection)) {
            return;
        }
    } catch (...) {
        // Without an event loop to post to, the report is made at once.
    }
    HandleApplicationException(sender, error);
}

} // namespace velmora
