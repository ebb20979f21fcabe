// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace velmora {

/// The program's standard output, written in large blocks. Every write is checked, so a full
/// disk or a closed pipe ends the program with an output failure instead of a short file that
/// looks complete.
class TOutput {
public:
    explicit TOutput(std::FILE* stream) : m_stream(stream) {}

    void Write(std::string_view text);
    /// Writes what is left and flushes the stream. Throws EOutputError on any failure.
    void Finish();

private:
    void flushBlock();

    std::FILE* m_stream;
    std::string m_buffer;
};

} // namespace velmora
