// SPDX-License-Identifier: MIT
#include "TChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velmora {

namespace {

// Our environment with each "NAME=VALUE" of `overrides` replacing or adding its name.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        merged.emplace_back(*entry);
    }
    for (const std::string& override : overrides) {
        // The name keeps its "=", so an override "HOME=/tmp" removes "HOME=/root" but leaves
        // "HOMEPAGE=x" alone. Every override must contain a "=". When two overrides share a name,
        // the later one wins.
        const std::string name = override.substr(0, override.find('=') + 1);
        std::erase_if(merged, [&](const std::string& entry) { return entry.starts_with(name); });
        merged.push_back(override);
    }
    return merged;
}

// The pointers lead into `texts`, which must stay alive and unchanged until exec has used them.
// The closing null marks the end of the list for exec.
std::vector<char*> NullTerminated(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const std::string& text : texts) {
        pointers.push_back(const_cast<char*>(text.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Everything exec needs is prepared before fork: the child only sets itself up and execs. A
// close-on-exec pipe tells the parent whether exec failed, and with which errno.
[[noreturn]] void RunChild(char* const* argv, char* const* envp, pid_t parent, int errorPipe) {
    // A driver that dies must not leave a program holding the display (the parent check
    // covers a driver that died before the request); its own group lets a stuck program be
    // ended together with whatever it started.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) {
        _exit(127);
    }
    setpgid(0, 0);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    // Returns only on failure. The program is searched for in the PATH of our own environment, not
    // in one given through `envp`.
    execvpe(argv[0], argv, envp);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = write(errorPipe, &error, sizeof error);
    // _exit leaves out the exit handlers and the stdio buffers that fork copied from the parent.
    _exit(127);
}

// For example, 1 s and 250000 µs give 1250.0.
double Milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

} // namespace

TChildProcess::TChildProcess(const std::vector<std::string>& argv,
                             const std::vector<std::string>& environment) {
    if (argv.empty()) {
        throw std::runtime_error("no program to start");
    }
    const std::vector<char*> args = NullTerminated(argv);
    // Needs a name of its own: `envp` points into these strings.
    const std::vector<std::string> mergedEnvironment = MergedEnvironment(environment);
    const std::vector<char*> envp = NullTerminated(mergedEnvironment);

    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    }
    const pid_t parent = getpid();
    m_pid = fork();
    if (m_pid < 0) {
        const int error = errno;
        close(errorPipe[0]);
        close(errorPipe[1]);
        throw std::runtime_error(std::string("fork: ") + std::strerror(error));
    }
    if (m_pid == 0) {
        close(errorPipe[0]);
        RunChild(args.data(), envp.data(), parent, errorPipe[1]);
    }
    // Parent and child both make this call, so the group exists whichever of them runs first, and
    // terminate() can address it as -m_pid. A failure here after the child's exec does no harm.
    setpgid(m_pid, m_pid);
    // With our copy of the write end open, the read below would never see the end of the pipe
    // after a successful exec.
    close(errorPipe[1]);
    int execError = 0;
    ssize_t got = 0;
    do {
        got = read(errorPipe[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    close(errorPipe[0]);
    // A successful exec closes the pipe and the read gives 0 bytes; a whole errno means that exec
    // failed. The child is then reaped here, since no destructor runs after the throw.
    if (got == sizeof execError) {
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(execError));
    }
}

TChildProcess::~TChildProcess() {
    if (m_pid > 0 && !m_exit) {
        terminate(std::chrono::milliseconds(0));
    }
}

std::optional<TChildExit> TChildProcess::poll() {
    // Once reaped, the pid may belong to another process, so the stored exit is returned and wait4
    // is not called again.
    if (m_exit || m_pid <= 0) {
        return m_exit;
    }
    int status = 0;
    rusage usage{};
    const pid_t reaped = wait4(m_pid, &status, WNOHANG, &usage);
    if (reaped != m_pid) {
        return std::nullopt;
    }
    TChildExit exit;
    exit.Signalled = WIFSIGNALED(status);
    // An exit with status 3 gives Code 3, a death by SIGKILL gives Signalled and Code 9.
    exit.Code = exit.Signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    exit.MaxRssKib = usage.ru_maxrss; // Linux reports kibibytes
    exit.CpuMs = Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    m_exit = exit;
    return m_exit;
}

void TChildProcess::signal(int signal) {
    // A child that has ended but is not yet reaped still holds its pid, so the signal cannot reach
    // a stranger.
    if (!m_exit) {
        kill(m_pid, signal);
    }
}

TChildExit TChildProcess::terminate(std::chrono::milliseconds grace) {
    if (!poll()) {
        kill(-m_pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + grace;
        // With a grace of zero the child is polled once and SIGKILL follows at once, which is how
        // the destructor uses it.
        while (!poll() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    kill(-m_pid, SIGKILL);
    while (!poll()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *m_exit;
}

} // namespace velmora
