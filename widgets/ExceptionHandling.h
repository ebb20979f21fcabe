// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>

class QObject;
class QWidget;

namespace velmora {

/// Cancels an operation without any message: the application-wide handling drops it.
class EAbort : public std::runtime_error {
public:
    EAbort() : std::runtime_error("Operation aborted") {}
};

/// The application-wide exception handler: the object in whose handling the error arose,
/// and the error.
using TExceptionHandler = std::function<void(QObject* sender, const std::exception_ptr& error)>;

/// Installs the handler that receives every exception escaping an event handler. Until one
/// is installed, errors are shown in the standard error box.
void SetApplicationExceptionHandler(TExceptionHandler handler);

/// Hands an escaped exception to the installed handler, or to the standard error box over the
/// window of `sender` when that is on the screen. An EAbort is dropped. Never throws: an error
/// inside the handler itself is shown in the standard error box instead of escaping into the event
/// loop.
void HandleApplicationException(QObject* sender, const std::exception_ptr& error) noexcept;

/// Hands an escaped exception to HandleApplicationException once control is back in the
/// event loop. Used where a modal box must not open in the middle of what is under way (a
/// focus change that has taken the focus from one control and not yet given it to the next).
/// The report is dropped if `sender` is destroyed before it runs.
void PostApplicationException(QObject* sender, const std::exception_ptr& error) noexcept;

/// The standard error box: error icon, the application's name as its title, the error's
/// own message, one OK button. It is shown over `owner`, or centred on the screen without one.
void ShowStandardErrorBox(QWidget* owner, const std::exception_ptr& error) noexcept;

/// The error's own message, or "Unknown error" for one that carries none.
QString ErrorText(const std::exception_ptr& error);

/// Whether `error` is a `Kind` or derived from one.
template <typename Kind> bool IsErrorOfKind(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Kind&) {
        return true;
    } catch (...) {
        return false;
    }
}

/// Runs an event handler's body so that no exception crosses Qt's event loop or signal
/// connections: whatever escapes goes to the application-wide handler.
template <typename Body> void Guarded(QObject* sender, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        HandleApplicationException(sender, std::current_exception());
    }
}

/// Runs the body of a handler that reacts to a focus change, such as a field's exit event.
/// Whatever escapes is reported after the focus has settled in the control that is receiving
/// it, never from inside the change.
template <typename Body> void GuardedFocusChange(QObject* sender, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        PostApplicationException(sender, std::current_exception());
    }
}

} // namespace velmora
