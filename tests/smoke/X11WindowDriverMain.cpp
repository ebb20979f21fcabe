// SPDX-License-Identifier: MIT
// x11_window_driver: starts a program, waits for its window with a given title to be mapped
// and painted, optionally closes it with WM_DELETE_WINDOW, and reports on standard output,
// one "key=value" a line:
//   map_ms       launch to the window being mapped (visible) with that title
//   paint_ms     launch to the first drawing into that window
//   close_ms     launch to the close request (with --close or --terminate)
//   exit_ms      launch to the program's end
//   exit         the exit status, or "signal-N"
//   maxrss_kib   the program's peak resident set
//   cpu_ms       the program's user plus system time over the whole run
//   window       the title of each top-level window but popups that was mapped, in map order
//   popups       how many override-redirect windows (menus, tooltips) were mapped
// Any failure (no such window in time, a program that ends early or does not end when
// asked) is one line on standard error and exit status 1; usage errors give 2.
#include "TChildProcess.h"
#include "TX11WindowDriver.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {

namespace {

using TClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct TOptions {
    std::string Title;
    milliseconds WindowTimeout{30000};
    milliseconds ExitTimeout{10000};
    milliseconds Settle{0};
    bool Close = false;
    bool Terminate = false;
    std::string BeforeClose;
    std::vector<std::string> Environment;
    std::vector<std::string> Program;
};

constexpr const char* Usage =
    "usage: x11_window_driver --title TEXT [--close] [--settle-ms N] [--timeout-ms N]\n"
    "                         [--exit-timeout-ms N] [--env NAME=VALUE]... -- PROGRAM [ARG]...\n"
    "  --title TEXT         exact title (_NET_WM_NAME or WM_NAME) of the window to wait for\n"
    "  --close              after the first paint (and --settle-ms) send WM_DELETE_WINDOW\n"
    "  --terminate          as --close, but send SIGTERM to the program instead\n"
    "  --before-close CMD   run CMD with /bin/sh before the close (e.g. to type keys)\n"
    "  --settle-ms N        keep watching for other windows this long before closing (0)\n"
    "  --timeout-ms N       how long the window may take to be mapped and painted (30000)\n"
    "  --exit-timeout-ms N  how long the program may take to end afterwards (10000)\n"
    "  --env NAME=VALUE     set in the program's environment (repeatable)\n";

volatile std::sig_atomic_t StopSignal = 0;

void OnStopSignal(int signal) {
    StopSignal = signal;
}

class TUsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

milliseconds ParseMilliseconds(const std::string& option, const std::string& text) {
    long value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        throw TUsageError(option + " needs a number of milliseconds, not '" + text + "'");
    }
    return milliseconds(value);
}

TOptions ParseOptions(int argc, char** argv) {
    TOptions options;
    int i = 1;
    auto value = [&](const std::string& option) -> std::string {
        if (i + 1 >= argc) {
            throw TUsageError(option + " needs a value");
        }
        return argv[++i];
    };
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            options.Program.assign(argv + i + 1, argv + argc);
            break;
        }
        if (arg == "--title") {
            options.Title = value(arg);
        } else if (arg == "--close") {
            options.Close = true;
        } else if (arg == "--terminate") {
            options.Terminate = true;
        } else if (arg == "--before-close") {
            options.BeforeClose = value(arg);
        } else if (arg == "--settle-ms") {
            options.Settle = ParseMilliseconds(arg, value(arg));
        } else if (arg == "--timeout-ms") {
            options.WindowTimeout = ParseMilliseconds(arg, value(arg));
        } else if (arg == "--exit-timeout-ms") {
            options.ExitTimeout = ParseMilliseconds(arg, value(arg));
        } else if (arg == "--env") {
            const std::string entry = value(arg);
            if (entry.find('=') == std::string::npos || entry.front() == '=') {
                throw TUsageError("--env needs NAME=VALUE, not '" + entry + "'");
            }
            options.Environment.push_back(entry);
        } else {
            throw TUsageError("unknown option '" + arg + "'");
        }
    }
    if (options.Title.empty()) {
        throw TUsageError("--title is required");
    }
    if (options.Program.empty()) {
        throw TUsageError("no program given after --");
    }
    return options;
}

double MillisecondsBetween(TClock::time_point from, TClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

std::string DescribeExit(const TChildExit& exit) {
    return exit.Signalled ? "signal-" + std::to_string(exit.Code) : std::to_string(exit.Code);
}

std::string DescribeWindows(const std::vector<TTopLevelWindow>& windows) {
    std::string text;
    for (const TTopLevelWindow& window : windows) {
        if (!window.OverrideRedirect) {
            text += (text.empty() ? "'" : ", '") + window.Title + "'";
        }
    }
    return text.empty() ? "none" : text;
}

/// Thrown for every way the run can fail; the message is the whole diagnosis.
class TRunFailure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class TRun {
public:
    explicit TRun(const TOptions& options) : m_options(options) {}

    void execute() {
        m_launch = TClock::now();
        m_child.emplace(m_options.Program, m_options.Environment);
        const TTopLevelWindow window = waitForPaintedWindow();
        watchUntil(TClock::now() + m_options.Settle, "while the driver watched it settle");
        if (!m_options.BeforeClose.empty()) {
            runBeforeClose();
        }
        if (m_options.Close || m_options.Terminate) {
            m_closeSent = TClock::now();
            if (m_options.Terminate) {
                m_child->signal(SIGTERM);
            } else {
                m_driver.sendDeleteWindow(window.Id);
            }
        }
        waitForExit();
        report(window);
    }

    void abandon() {
        if (m_child) {
            m_child->terminate(milliseconds(2000));
        }
    }

private:
    void runBeforeClose() {
        TChildProcess command({"/bin/sh", "-c", m_options.BeforeClose}, {});
        for (;;) {
            m_driver.pump(TClock::now() + milliseconds(10));
            checkStopSignal();
            checkStillRunning("while the command before the close ran");
            if (const auto exit = command.poll()) {
                if (exit->Signalled || exit->Code != 0) {
                    throw TRunFailure("the command before the close failed (exit " +
                                      DescribeExit(*exit) + ")");
                }
                return;
            }
        }
    }

    void checkStopSignal() {
        if (StopSignal != 0) {
            throw TRunFailure("stopped by signal " + std::to_string(StopSignal));
        }
    }

    void checkStillRunning(const char* when) {
        if (const auto exit = m_child->poll()) {
            throw TRunFailure("the program ended " + std::string(when) + " (exit " +
                              DescribeExit(*exit) +
                              "); windows seen: " + DescribeWindows(m_driver.mappedWindows()));
        }
    }

    TTopLevelWindow waitForPaintedWindow() {
        const auto deadline = m_launch + m_options.WindowTimeout;
        for (;;) {
            m_driver.pump(std::min(TClock::now() + milliseconds(10), deadline));
            checkStopSignal();
            const auto window = m_driver.visibleWindowTitled(m_options.Title);
            if (window && window->FirstPainted) {
                return *window;
            }
            checkStillRunning("before its window was mapped and painted");
            if (TClock::now() >= deadline) {
                const std::string what =
                    window ? "was mapped but never painted" : "was never mapped";
                throw TRunFailure(
                    "the window titled '" + m_options.Title + "' " + what + " within " +
                    std::to_string(m_options.WindowTimeout.count()) +
                    " ms; windows seen: " + DescribeWindows(m_driver.mappedWindows()));
            }
        }
    }

    void watchUntil(TClock::time_point until, const char* when) {
        while (TClock::now() < until) {
            m_driver.pump(std::min(TClock::now() + milliseconds(10), until));
            checkStopSignal();
            checkStillRunning(when);
        }
    }

    void waitForExit() {
        const auto deadline = TClock::now() + m_options.ExitTimeout;
        for (;;) {
            if (const auto exit = m_child->poll()) {
                m_exit = *exit;
                m_exitSeen = TClock::now();
                return;
            }
            checkStopSignal();
            if (TClock::now() >= deadline) {
                const std::string after = m_options.Terminate ? "of SIGTERM"
                                          : m_options.Close   ? "of WM_DELETE_WINDOW"
                                                              : "of its paint";
                throw TRunFailure("the program did not end within " +
                                  std::to_string(m_options.ExitTimeout.count()) + " ms " + after);
            }
            m_driver.pump(std::min(TClock::now() + milliseconds(10), deadline));
        }
    }

    void report(const TTopLevelWindow& window) const {
        // A title set only after the map makes the window recognisable from then on.
        const auto shownWithTitle = std::max(*window.FirstMapped, *window.TitleSince);
        std::printf("map_ms=%.1f\n", MillisecondsBetween(m_launch, shownWithTitle));
        std::printf("paint_ms=%.1f\n", MillisecondsBetween(m_launch, *window.FirstPainted));
        if (m_options.Close || m_options.Terminate) {
            std::printf("close_ms=%.1f\n", MillisecondsBetween(m_launch, m_closeSent));
        }
        std::printf("exit_ms=%.1f\n", MillisecondsBetween(m_launch, m_exitSeen));
        std::printf("exit=%s\n", DescribeExit(m_exit).c_str());
        std::printf("maxrss_kib=%ld\n", m_exit.MaxRssKib);
        std::printf("cpu_ms=%.1f\n", m_exit.CpuMs);
        int popups = 0;
        for (const TTopLevelWindow& mapped : m_driver.mappedWindows()) {
            if (mapped.OverrideRedirect) {
                ++popups;
            } else {
                std::printf("window=%s\n", mapped.Title.c_str());
            }
        }
        std::printf("popups=%d\n", popups);
    }

    const TOptions& m_options;
    TX11WindowDriver m_driver; // listening before the launch, so no window is missed
    std::optional<TChildProcess> m_child;
    TClock::time_point m_launch;
    TClock::time_point m_closeSent;
    TClock::time_point m_exitSeen;
    TChildExit m_exit;
};

} // namespace

} // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    TOptions options;
    try {
        options = ParseOptions(argc, argv);
    } catch (const TUsageError& error) {
        std::fprintf(stderr, "x11_window_driver: %s\n%s", error.what(), Usage);
        return 2;
    }
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, OnStopSignal);
    }
    std::optional<TRun> run;
    try {
        run.emplace(options);
        run->execute();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "x11_window_driver: %s\n", error.what());
        if (run) {
            run->abandon();
        }
        return 1;
    }
}
