// SPDX-License-Identifier: MIT
#include "Commands.h"

#include <array>
#include <string_view>

namespace velmora {

namespace {

constexpr std::array<std::string_view, 2> SummaryFormats{"text", "json"};
constexpr std::array<std::string_view, 3> RowsFormats{"text", "csv", "json"};
constexpr std::array<std::string_view, 2> ExportFormats{"csv", "json"};
constexpr std::array<std::string_view, 3> PayoffFormats{"text", "csv", "json"};

constexpr std::array<TValueOption, 2> ConsolidateOptions{{
    {"date", "YYYY-MM-DD",
     "The application date whose rule applies (default: today); 1998-10-01 or later.", false},
    {"years", "N", "The term in years, 1 to 50 (default: the standard term for the total owed).",
     false},
}};
constexpr std::array<TValueOption, 5> PayoffOptions{{
    {"budget", "AMOUNT", "The money for the debts each month, two decimals at most (412.50).",
     true},
    {"order", "ORDER",
     "Where the money left after the minimums goes: avalanche (highest rate first, the "
     "default), snowball (smallest balance first) or input (the file's order).",
     false},
    {"report", "FILE.pdf",
     "Also write the plan as a printable PDF report: the answer, a chart of each debt's "
     "balance, the orders compared, the schedule and the model.",
     false},
    {"chart", "FILE",
     "Also write the chart of each debt's balance alone, as SVG (FILE.svg) or PNG (FILE.png).",
     false},
    {"page-size", "SIZE",
     "The report's paper: a4 or letter (default: the one of your regional settings).", false},
}};

constexpr std::array<TFlagOption, 1> ImportFlags{{
    {"force",
     "Import even while a Velmora window of yours is open on the values file: its close will "
     "then write the window's rows over the imported ones."},
}};

const std::array<TCommand, 6> CommandTable{{
    {{"summary",
      "The average interest rate and the total balance, as the window's result labels show "
      "them with your regional settings.",
      SummaryFormats,
      false,
      {}},
     &RunSummary},
    {{"rows",
      "Each row with its weight, weighted rate and annual interest (balance x rate / 100), "
      "and the totals.",
      RowsFormats,
      false,
      {}},
     &RunRows},
    {{"export", "The rows as a CSV or JSON file on standard output.", ExportFormats, false, {}},
     &RunExport},
    {{"import",
      "Writes the rows of FILE (ten at most) into the values file the window uses, keeping "
      "every other line of it. Refused with status 75 while a Velmora window of yours is open "
      "on the file, since its close would write its own rows over them; close the window "
      "first, or give --force.",
      {},
      true,
      {},
      ImportFlags},
     &RunImport},
    {{"consolidate",
      "The consolidation loan rate for the rows under the rule in force on the date, from the "
      "exact weighted average, with the interest a year before and after and the monthly "
      "payment. The figures are an estimate; the lender decides.",
      {},
      false,
      ConsolidateOptions},
     &RunConsolidate},
    {{"payoff",
      "A monthly payoff plan for the debts of FILE (CSV or JSON with a minimum payment for "
      "each) on a budget: each debt's payoff month and interest, both orders side by side, "
      "and the schedule as CSV or JSON.",
      PayoffFormats, true, PayoffOptions},
     &RunPayoff},
}};

} // namespace

std::span<const TCommand> Commands() {
    return CommandTable;
}

} // namespace velmora
