// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace velmora {

/// How a child process ended and the most memory it held.
struct TChildExit {
    bool Signalled = false; // true: ended by a signal, Code is its number
    int Code = 0;           // exit status, or the signal number when Signalled
    long MaxRssKib = 0;     // peak resident set, kibibytes
    double CpuMs = 0;       // user plus system time, milliseconds
};

/// One program started with fork and exec and reaped with wait4, so its peak resident set
/// comes with its exit status. The child's standard output goes to our standard error: our
/// own standard output carries only the driver's report.
class TChildProcess {
public:
    /// Starts argv[0] (looked up in PATH) with our environment plus `environment`
    /// ("NAME=VALUE" each). Throws std::runtime_error when the program cannot be started.
    TChildProcess(const std::vector<std::string>& argv,
                  const std::vector<std::string>& environment);
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    /// The exit, if the child has ended; never blocks.
    std::optional<TChildExit> poll();

    /// Sends `signal` to the program alone, as a session manager would; never waits.
    void signal(int signal);

    /// SIGTERM to the program's process group, then SIGKILL once `grace` has passed (and to
    /// anything the program left behind); returns the program's exit either way.
    TChildExit terminate(std::chrono::milliseconds grace);

private:
    pid_t m_pid = -1;
    std::optional<TChildExit> m_exit;
};

} // namespace velmora
