// SPDX-License-Identifier: MIT
#pragma once

#include "InputSource.h"

#include <QStringList>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

/// What a subcommand takes on its command line.
struct TCommandSyntax {
    std::string_view Name;
    std::string_view Description;
    std::span<const std::string_view> OutputFormats; // the first is the default; empty: none
    bool InputRequired = false;                      // FILE instead of [INPUT]
};

/// A subcommand's parsed command line.
struct TCommandOptions {
    TInputSpec Input;
    std::string OutputFormat;
};

/// Parses "[--format F] [--from csv|json|ini] [INPUT]" after the subcommand's name. Empty
/// optional when the help was asked for; it is then in `help`. Throws EUsageError.
std::optional<TCommandOptions> ParseCommandOptions(const QStringList& arguments,
                                                   const TCommandSyntax& syntax, std::string& help);

} // namespace velmora
