// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <optional>

namespace velmora {

/// The width in characters of the terminal `stream` writes to; empty when it writes to no
/// terminal (a pipe, a file) or the system does not say.
std::optional<int> TerminalColumns(std::FILE* stream);

} // namespace velmora
