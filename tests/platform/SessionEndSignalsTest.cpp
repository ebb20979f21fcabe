// SPDX-License-Identifier: MIT
#include "platform/SessionEndSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <pthread.h>
#include <string>
#include <thread>

namespace velmora {
namespace {

struct TSignalCase {
    const char* Name;
    int Signal;
};

void PrintTo(const TSignalCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TSignalCase SignalCases[] = {
    {"Terminate", SIGTERM},
    {"HangUp", SIGHUP},
    {"Interrupt", SIGINT},
};

class TSessionEndSignalsTest : public testing::TestWithParam<TSignalCase> {
protected:
    int m_argc = 1;
    char m_name[8] = "signals";
    char* m_argv[2] = {m_name, nullptr};
    QCoreApplication m_application{m_argc, m_argv};
};

/// Runs the event loop until `done` holds or two seconds have passed.
template <typename Done> void ProcessEventsUntil(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

TEST_P(TSessionEndSignalsTest, SignalIsAnsweredFromTheEventLoopAndNoLongerEndsTheProcess) {
    int ended = 0;
    {
        TSessionEndSignals watcher;
        QObject::connect(&watcher, &TSessionEndSignals::ended, &watcher, [&ended] { ++ended; });
        // Without the watcher this would end the test program.
        ASSERT_EQ(std::raise(GetParam().Signal), 0);
        EXPECT_EQ(ended, 0) << "the handler itself must only wake the event loop";
        ProcessEventsUntil([&ended] { return ended > 0; });
        EXPECT_EQ(ended, 1);
        ASSERT_EQ(std::raise(GetParam().Signal), 0);
        ProcessEventsUntil([&ended] { return ended > 1; });
        EXPECT_EQ(ended, 2);
    }
    struct sigaction now {};
    ASSERT_EQ(::sigaction(GetParam().Signal, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_DFL) << "the default comes back with the watcher gone";
}

TEST_P(TSessionEndSignalsTest, SignalBeforeAnyReceiverIsKeptUntilOneConnects) {
    TSessionEndSignals watcher;
    ASSERT_EQ(std::raise(GetParam().Signal), 0);
    // The pipe already holds the wake-up: an event loop that read it now would lose it.
    QCoreApplication::processEvents();
    int ended = 0;
    QObject::connect(&watcher, &TSessionEndSignals::ended, &watcher, [&ended] { ++ended; });
    ProcessEventsUntil([&ended] { return ended > 0; });
    EXPECT_EQ(ended, 1);
}

TEST_P(TSessionEndSignalsTest, SignalInheritedAsIgnoredStaysIgnored) {
    const int signal = GetParam().Signal;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction inherited {};
    ASSERT_EQ(::sigaction(signal, &ignore, &inherited), 0);
    struct sigaction now {};
    {
        TSessionEndSignals watcher;
        QObject::connect(&watcher, &TSessionEndSignals::ended, &watcher, [] {});
        ASSERT_EQ(::sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_IGN) << "as under nohup or in a script's background job";
    }
    ASSERT_EQ(::sigaction(signal, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    ::sigaction(signal, &inherited, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Signals, TSessionEndSignalsTest, testing::ValuesIn(SignalCases),
                         [](const auto& row) { return std::string(row.param.Name); });

/// How many pipe ends the process holds open.
int OpenPipeEnds() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error).string().starts_with("pipe:")) {
            ++count;
        }
    }
    return count;
}

// A handler may be running on another thread while a watcher is destroyed: the descriptor it
// writes to must still be the pipe, not one the program has reused since.
TEST(TSessionEndSignalsPipe, OutlivesTheWatcherAndServesTheNextOne) {
    int argc = 1;
    char name[] = "signals";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    int whileWatched = 0;
    {
        TSessionEndSignals watcher;
        whileWatched = OpenPipeEnds();
    }
    EXPECT_EQ(OpenPipeEnds(), whileWatched) << "the pipe was closed with the watcher";

    TSessionEndSignals next;
    EXPECT_EQ(OpenPipeEnds(), whileWatched) << "each watcher opened a pipe of its own";
    int ended = 0;
    QObject::connect(&next, &TSessionEndSignals::ended, &next, [&ended] { ++ended; });
    // Delivered on another thread, as the kernel may choose for a signal sent to the process.
    std::thread([] { ::pthread_kill(::pthread_self(), SIGHUP); }).join();
    ProcessEventsUntil([&ended] { return ended > 0; });
    EXPECT_EQ(ended, 1);
}

TEST(TSessionEndSignalsOnce, SecondWatcherIsRefused) {
    int argc = 1;
    char name[] = "signals";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    const TSessionEndSignals watcher;
    EXPECT_THROW(TSessionEndSignals(), std::logic_error);
}

} // namespace
} // namespace velmora
