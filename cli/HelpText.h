// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

/// The width help is wrapped to when nothing else says: what a terminal of old shows.
inline constexpr std::size_t DefaultHelpWidth = 80;

/// The width to wrap help to: COLUMNS when it holds a whole number of 20 or more, else the
/// terminal's width when `terminalColumns` has one, else DefaultHelpWidth.
std::size_t HelpWidth(const std::optional<std::string>& columns,
                      std::optional<int> terminalColumns);

/// "a", "a or b", "a, b or c".
std::string Alternatives(std::span<const std::string_view> words);

/// `text` broken at blanks into lines of at most `width` characters where words allow, the
/// first line indented by `firstIndent` blanks, the others by `indent`; each line ends in a line
/// feed. A word longer than a line stands on a line of its own.
std::string Wrapped(std::string_view text, std::size_t width, std::size_t indent,
                    std::size_t firstIndent);

/// What `velmora-cli COMMAND --help` prints: the usage line, the description and every option
/// the command takes, each with what it accepts, wrapped to `width`.
std::string CommandHelp(const TCommandSyntax& syntax, std::size_t width);

} // namespace velmora
