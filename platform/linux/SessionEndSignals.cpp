// SPDX-License-Identifier: MIT
#include "platform/SessionEndSignals.h"

#include <QMetaMethod>
#include <QSocketNotifier>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace velmora {

namespace {

constexpr std::array WatchedSignals = {SIGTERM, SIGHUP, SIGINT};

// The pipe is made with the first watcher and never closed: a handler may run on any thread
// of the process, even while a watcher is being destroyed, and must then still write into
// this pipe rather than into a descriptor the program has meanwhile reused. The handler may
// only make async-signal-safe calls: a lock-free atomic load and write are.
std::atomic<int> SignalPipeWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);
int SignalPipeReadEnd = -1;
QSocketNotifier* Notifier = nullptr;

// What each signal did before the watcher took it, given back when the watcher goes; an
// ignored signal (nohup, a script's background job) is left alone and not watched.
std::array<struct sigaction, WatchedSignals.size()> PreviousActions{};
std::array<bool, WatchedSignals.size()> Taken{};

extern "C" void OnSessionEndSignal(int /*signal*/) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up that has not been read; losing this one is fine.
    [[maybe_unused]] const ssize_t written =
        ::write(SignalPipeWriteEnd.load(std::memory_order_relaxed), &byte, 1);
    errno = savedErrno;
}

void OpenSignalPipeOnce() {
    if (SignalPipeReadEnd >= 0) {
        return;
    }
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("cannot watch the session-end signals");
    }
    SignalPipeReadEnd = ends[0];
    SignalPipeWriteEnd.store(ends[1]);
}

} // namespace

TSessionEndSignals::TSessionEndSignals(QObject* parent) : QObject(parent) {
    if (Notifier != nullptr) {
        throw std::logic_error("the session-end signals are already watched");
    }
    OpenSignalPipeOnce();
    // Off until something is connected to `ended`: a signal that arrives before then stays
    // in the pipe instead of being read and lost.
    Notifier = new QSocketNotifier(SignalPipeReadEnd, QSocketNotifier::Read, this);
    Notifier->setEnabled(false);
    connect(Notifier, &QSocketNotifier::activated, this, &TSessionEndSignals::drain);

    struct sigaction action {};
    action.sa_handler = OnSessionEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < WatchedSignals.size(); ++i) {
        struct sigaction inherited {};
        Taken[i] = ::sigaction(WatchedSignals[i], nullptr, &inherited) == 0 &&
                   inherited.sa_handler != SIG_IGN &&
                   ::sigaction(WatchedSignals[i], &action, &PreviousActions[i]) == 0;
    }
}

TSessionEndSignals::~TSessionEndSignals() {
    for (std::size_t i = 0; i < WatchedSignals.size(); ++i) {
        if (Taken[i]) {
            ::sigaction(WatchedSignals[i], &PreviousActions[i], nullptr);
            Taken[i] = false;
        }
    }
    delete Notifier;
    Notifier = nullptr;
}

void TSessionEndSignals::connectNotify(const QMetaMethod& signal) {
    if (signal == QMetaMethod::fromSignal(&TSessionEndSignals::ended)) {
        Notifier->setEnabled(true);
    }
}

void TSessionEndSignals::drain() {
    char bytes[16];
    ssize_t count = 0;
    while ((count = ::read(SignalPipeReadEnd, bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i) {
            Q_EMIT ended();
        }
    }
}

} // namespace velmora
