// SPDX-License-Identifier: MIT
#include "platform/ConsoleStreams.h"

namespace velmora {

QStringList ProgramArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// POSIX streams have no text mode.
void UseBinaryStandardStreams() {}

// A terminal takes the UTF-8 the program writes.
std::string TextForStream(std::FILE* /*stream*/, std::string_view utf8) {
    return std::string(utf8);
}

} // namespace velmora
