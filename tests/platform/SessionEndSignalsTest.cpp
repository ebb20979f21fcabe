// SPDX-License-Identifier: MIT
#include "platform/SessionEndSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <string>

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

INSTANTIATE_TEST_SUITE_P(Signals, TSessionEndSignalsTest, testing::ValuesIn(SignalCases),
                         [](const auto& row) { return std::string(row.param.Name); });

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
