// SPDX-License-Identifier: MIT
#include "platform/SessionEndSignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace velmora {

namespace {

constexpr std::array WatchedSignals = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe, for the signal handler: a handler may only make
// async-signal-safe calls, and write is one of them.
int SignalPipeWriteEnd = -1;
int SignalPipeReadEnd = -1;
QSocketNotifier* Notifier = nullptr;

extern "C" void OnSessionEndSignal(int /*signal*/) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up that has not been read; losing this one is fine.
    [[maybe_unused]] const ssize_t written = ::write(SignalPipeWriteEnd, &byte, 1);
    errno = savedErrno;
}

} // namespace

TSessionEndSignals::TSessionEndSignals(QObject* parent) : QObject(parent) {
    if (Notifier != nullptr) {
        throw std::logic_error("the session-end signals are already watched");
    }
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error("cannot watch the session-end signals");
    }
    SignalPipeReadEnd = ends[0];
    SignalPipeWriteEnd = ends[1];
    Notifier = new QSocketNotifier(SignalPipeReadEnd, QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &TSessionEndSignals::drain);

    struct sigaction action {};
    action.sa_handler = OnSessionEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : WatchedSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

TSessionEndSignals::~TSessionEndSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : WatchedSignals) {
        ::sigaction(signal, &action, nullptr);
    }
    delete Notifier;
    Notifier = nullptr;
    ::close(SignalPipeReadEnd);
    ::close(SignalPipeWriteEnd);
    SignalPipeReadEnd = SignalPipeWriteEnd = -1;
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
