// SPDX-License-Identifier: MIT
#pragma once

#include "InputSource.h"

#include <QStringList>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

/// An option that one subcommand alone takes, with a value: "--date YYYY-MM-DD".
struct TValueOption {
    std::string_view Name;      // without the dashes
    std::string_view ValueName; // what the help shows for the value
    std::string_view Description;
    bool Required = false;
    std::span<const std::string_view> Choices = {}; // the values it takes, when they are few
};

/// An option that one subcommand alone takes, without a value: "--force".
struct TFlagOption {
    std::string_view Name; // without the dashes
    std::string_view Description;
};

/// What a subcommand takes on its command line.
struct TCommandSyntax {
    std::string_view Name;
    std::string_view Description;
    std::span<const std::string_view> OutputFormats; // the first is the default; empty: none
    bool InputRequired = false;                      // FILE instead of [INPUT]
    std::span<const TValueOption> ValueOptions;      // the subcommand's own options
    std::span<const TFlagOption> FlagOptions = {};   // and its own switches
    bool ReadsValuesFile = true;                     // --from ini is offered
};

/// The input formats `--from` takes for a subcommand: "csv", "json" and, if it reads the
/// values file, "ini".
std::span<const std::string_view> InputFormatNames(const TCommandSyntax& syntax);

/// The names `--separator` takes: ",", ";" and tab.
std::span<const std::string_view> CsvSeparatorNames();

/// A subcommand's parsed command line.
struct TCommandOptions {
    TInputSpec Input;
    std::string OutputFormat;
    std::map<std::string, std::string, std::less<>> Values; // the own options given, by name
    std::set<std::string, std::less<>> Flags;               // the own switches given, by name

    /// The value of the subcommand's own option `name`, or an empty optional when not given.
    std::optional<std::string> Value(std::string_view name) const;

    /// Whether the subcommand's own switch `name` was given.
    bool Flag(std::string_view name) const { return Flags.contains(name); }
};

/// Parses "[--format F] [--from csv|json|ini] [--separator S] [own options] [INPUT]" after the
/// subcommand's name. Empty optional when the help was asked for. Throws EUsageError, also for a
/// required option left out. A subcommand that does not read the values file refuses it itself,
/// with its reason.
std::optional<TCommandOptions> ParseCommandOptions(const QStringList& arguments,
                                                   const TCommandSyntax& syntax);

} // namespace velmora
