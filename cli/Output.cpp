// SPDX-License-Identifier: MIT
#include "Output.h"

#include "CliErrors.h"
#include "platform/ConsoleStreams.h"

#include <cerrno>
#include <cstring>

namespace velmora {

namespace {

constexpr std::size_t BlockSize = std::size_t{64} * 1024;

[[noreturn]] void FailWrite(int error) {
    throw EOutputError(std::string("cannot write the output: ") +
                       (error != 0 ? std::strerror(error) : "unknown error"));
}

} // namespace

void TOutput::Write(std::string_view text) {
    m_buffer += text;
    if (m_buffer.size() >= BlockSize) {
        flushBlock();
    }
}

// The buffer ends where a Write ended, so it never splits a character.
void TOutput::flushBlock() {
    const std::string shown = TextForStream(m_stream, m_buffer);
    errno = 0;
    if (!shown.empty() && std::fwrite(shown.data(), 1, shown.size(), m_stream) != shown.size()) {
        FailWrite(errno);
    }
    m_buffer.clear();
}

void TOutput::Finish() {
    flushBlock();
    errno = 0;
    if (std::fflush(m_stream) != 0 || std::ferror(m_stream) != 0) {
        FailWrite(errno);
    }
}

} // namespace velmora
