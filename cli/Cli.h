// SPDX-License-Identifier: MIT
#pragma once

#include "core/RegionalSettings.h"
#include "finance/CalendarDate.h"

#include <QStringList>
#include <cstdio>

namespace velmora {

/// Runs the program on its arguments (without the program's name): the subcommand's output
/// goes to `out`, messages to `errors`. Returns the exit status: 0, or 64 for a wrong
/// command line, 65 for bad input or a calculation that fails, 66 for an input that cannot be
/// read, 74 for an output or a values file that could not be written, 70 for a fault of the
/// program itself. `today` is the date a consolidation is figured for unless one is given.
int RunCli(const QStringList& arguments, std::FILE* out, std::FILE* errors,
           const TRegionalSettings& settings, const TCalendarDate& today);

} // namespace velmora
