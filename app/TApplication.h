// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

namespace velmora {

/// The application object. Its only addition is the last safety net: an exception that
/// still reaches the event dispatch goes to the application-wide handler instead of
/// ending the process.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace velmora
