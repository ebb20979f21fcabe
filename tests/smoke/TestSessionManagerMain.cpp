// SPDX-License-Identifier: MIT
// test_session_manager: an X session manager for one program, driven line by line from
// standard input, so a test script can take the program through a desktop session's
// requests and look at the program between them. It starts the program with SESSION_MANAGER
// pointing at itself and reports on standard output, one line each:
//   registered           the program joined the session
//   save-done=1|0        the program finished saving (1: it says it succeeded)
//   interact-request     the program asked to show a window (granted at once)
//   interact-done[=cancel]  the program's interaction ended (=cancel: it cancelled the logout)
//   closed               the program left the session
//   exit=N | signal=N    the program ended
// Commands on standard input, one a line:
//   checkpoint   save yourself, no shutdown (a "save session" of the desktop)
//   shutdown     save yourself before a logout; the program may ask to interact
//   cancel       the logout was cancelled
//   die          the logout goes on: the program must end
// The program is ended when standard input closes.
// usage: test_session_manager [--env NAME=VALUE]... -- PROGRAM [ARG]...
#include "TChildProcess.h"
#include "TTestSessionManager.h"

#include <cstdio>
#include <iostream>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace velmora {

namespace {

void Report(const std::string& line) {
    std::cout << line << std::endl; // flushed: the script waits for each line
}

bool RunCommand(TTestSessionManager& manager, const std::string& command) {
    if (!manager.hasClient()) {
        Report("no-client");
        return true;
    }
    if (command == "checkpoint") {
        manager.checkpoint();
    } else if (command == "shutdown") {
        manager.beginShutdown();
    } else if (command == "cancel") {
        manager.cancelShutdown();
    } else if (command == "die") {
        manager.die();
    } else {
        std::cerr << "unknown command: " << command << '\n';
        return false;
    }
    return true;
}

int Run(const std::vector<std::string>& environment, const std::vector<std::string>& program) {
    TTestSessionManager manager(Report);
    std::vector<std::string> childEnvironment = environment;
    childEnvironment.push_back("SESSION_MANAGER=" + manager.address());
    TChildProcess child(program, childEnvironment);
    bool exitReported = false;
    std::string pending;
    for (;;) {
        if (const auto exit = child.poll(); exit && !exitReported) {
            exitReported = true;
            Report((exit->Signalled ? "signal=" : "exit=") + std::to_string(exit->Code));
        }
        std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}};
        for (const int descriptor : manager.descriptors()) {
            watched.push_back({descriptor, POLLIN, 0});
        }
        // Short, so that the program's end is noticed soon after it happens.
        if (::poll(watched.data(), watched.size(), 20) < 0) {
            continue;
        }
        for (std::size_t i = 1; i < watched.size(); ++i) {
            if ((watched[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
                manager.process(watched[i].fd);
            }
        }
        if ((watched[0].revents & (POLLIN | POLLHUP)) != 0) {
            char bytes[256];
            const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
            if (count <= 0) {
                return 0;
            }
            pending.append(bytes, static_cast<std::size_t>(count));
            for (auto end = pending.find('\n'); end != std::string::npos;
                 end = pending.find('\n')) {
                const std::string command = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (!RunCommand(manager, command)) {
                    return 2;
                }
            }
        }
    }
}

} // namespace

} // namespace velmora

int main(int argc, char** argv) {
    std::vector<std::string> environment;
    std::vector<std::string> program;
    int i = 1;
    for (; i < argc && std::string(argv[i]) != "--"; ++i) {
        if (std::string(argv[i]) == "--env" && i + 1 < argc) {
            environment.emplace_back(argv[++i]);
        } else {
            std::cerr << "usage: test_session_manager [--env NAME=VALUE]... -- PROGRAM [ARG]...\n";
            return 2;
        }
    }
    program.assign(argv + std::min(i + 1, argc), argv + argc);
    if (program.empty()) {
        std::cerr << "usage: test_session_manager [--env NAME=VALUE]... -- PROGRAM [ARG]...\n";
        return 2;
    }
    try {
        return velmora::Run(environment, program);
    } catch (const std::exception& error) {
        std::cerr << "test_session_manager: " << error.what() << '\n';
        return 1;
    }
}
