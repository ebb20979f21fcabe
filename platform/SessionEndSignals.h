// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace velmora {

/// Tells the program that the system asks it to end: on POSIX the signals SIGTERM, SIGHUP
/// and SIGINT (a service manager stopping the session, a closed terminal, Ctrl+C), which would
/// otherwise end the process on the spot. The signal only wakes the event loop; `ended` is
/// emitted from there, where the window may close and save as usual. A signal that the process
/// inherited as ignored (`nohup`, a script's background job) stays ignored. Nothing is read
/// until a receiver is connected to `ended`, so a signal that comes before is kept, not lost.
/// On Windows the desktop
/// session's end arrives as the application's commit-data request instead, so nothing is
/// watched here.
///
/// One object per process: it owns the signal dispositions while it lives.
class TSessionEndSignals : public QObject {
    Q_OBJECT

public:
    explicit TSessionEndSignals(QObject* parent = nullptr);
    ~TSessionEndSignals() override;
    TSessionEndSignals(const TSessionEndSignals&) = delete;
    TSessionEndSignals& operator=(const TSessionEndSignals&) = delete;

Q_SIGNALS:
    /// Once for each signal received.
    void ended();

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void drain();
};

} // namespace velmora
