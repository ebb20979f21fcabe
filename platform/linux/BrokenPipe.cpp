// SPDX-License-Identifier: MIT
#include "platform/BrokenPipe.h"

#include <csignal>

namespace velmora {

void ReportBrokenPipeAsWriteError() {
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace velmora
