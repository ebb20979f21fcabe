// SPDX-License-Identifier: MIT
#pragma once

#include "CommandLine.h"
#include "Output.h"
#include "core/RegionalSettings.h"
#include "finance/CalendarDate.h"

#include <span>

namespace velmora {

/// What every subcommand works with.
struct TCommandContext {
    TOutput& Out;
    TRegionalSettings Settings; // the user's, as the window reads them
    TCalendarDate Today;        // from the system clock, read once by the process entry
};

using TCommandRun = void (*)(const TCommandOptions& options, TCommandContext& context);

/// One subcommand: its command line and what runs it.
struct TCommand {
    TCommandSyntax Syntax;
    TCommandRun Run;
};

/// Every subcommand, in the order the help lists them. A new subcommand is one more entry.
std::span<const TCommand> Commands();

void RunSummary(const TCommandOptions& options, TCommandContext& context);
void RunRows(const TCommandOptions& options, TCommandContext& context);
void RunExport(const TCommandOptions& options, TCommandContext& context);
void RunImport(const TCommandOptions& options, TCommandContext& context);
void RunConsolidate(const TCommandOptions& options, TCommandContext& context);
void RunPayoff(const TCommandOptions& options, TCommandContext& context);

} // namespace velmora
