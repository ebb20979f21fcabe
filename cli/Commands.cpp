// SPDX-License-Identifier: MIT
#include "Commands.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

constexpr std::array<std::string_view, 2> SummaryFormats{"text", "json"};
constexpr std::array<std::string_view, 3> RowsFormats{"text", "csv", "json"};
constexpr std::array<std::string_view, 2> ExportFormats{"csv", "json"};

const std::array<TCommand, 4> CommandTable{{
    {{"summary",
      "The average interest rate and the total balance, as the window's result labels show "
      "them with your regional settings.",
      SummaryFormats, false},
     &RunSummary},
    {{"rows",
      "Each row with its weight, weighted rate and annual interest (balance x rate / 100), "
      "and the totals.",
      RowsFormats, false},
     &RunRows},
    {{"export", "The rows as a CSV or JSON file on standard output.", ExportFormats, false},
     &RunExport},
    {{"import",
      "Writes the rows of FILE (ten at most) into the values file the window uses, keeping "
      "every other line of it.",
      {},
      true},
     &RunImport},
}};

} // namespace

std::span<const TCommand> Commands() {
    return CommandTable;
}

} // namespace velmora
