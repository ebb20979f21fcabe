// SPDX-License-Identifier: MIT
#pragma once

#include "Commands.h"

#include <span>
#include <string>

namespace velmora {

/// The words the program itself takes before a command: "--help", "--version", "--completion".
std::span<const std::string_view> ProgramOptions();

/// A bash script that completes velmora-cli's commands, their options and the values of those
/// with few values, written from `commands` so it names exactly what they take. Everything
/// else (an input, an amount) is left to bash's own completion of file names.
std::string BashCompletionScript(std::span<const TCommand> commands);

} // namespace velmora
