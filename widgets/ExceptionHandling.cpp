// SPDX-License-Identifier: MIT
#include "ExceptionHandling.h"

#include "TMessageBox.h"
#include "core/ProgramIdentity.h"

#include <QApplication>
#include <QMainWindow>
#include <QMetaObject>
#include <QPointer>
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

QWidget* MessageBoxOwner() {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        return dialog;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (qobject_cast<QMainWindow*>(window) != nullptr && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

void ShowStandardErrorBox(const std::exception_ptr& error) noexcept {
    try {
        const QString title =
            QString::fromUtf8(ProgramTitle.data(), static_cast<qsizetype>(ProgramTitle.size()));
        TMessageBox::Show(MessageBoxOwner(), title, MessageOf(error), TMessageBox::Icon::Error);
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
