// SPDX-License-Identifier: MIT
#include "platform/TerminalWidth.h"

#include <sys/ioctl.h>
#include <unistd.h>

namespace velmora {

std::optional<int> TerminalColumns(std::FILE* stream) {
    const int descriptor = fileno(stream);
    winsize size{};
    if (descriptor < 0 || isatty(descriptor) == 0 || ioctl(descriptor, TIOCGWINSZ, &size) != 0 ||
        size.ws_col == 0) {
        return std::nullopt;
    }
    return size.ws_col;
}

} // namespace velmora
