// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

namespace velmora {

/// The application object. Its additions: the last safety net (an exception that still
/// reaches the event dispatch goes to the application-wide handler instead of ending the
/// process), and the system's request to quit (the X session's end) turned into a signal.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

Q_SIGNALS:
    /// The application is asked to quit: by the session manager when the desktop session
    /// ends, or once the last window has closed. While something is connected here, the
    /// receiver decides how the program ends.
    void quitRequested();

protected:
    bool event(QEvent* event) override;
};

} // namespace velmora
