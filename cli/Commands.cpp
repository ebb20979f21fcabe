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

constexpr std::array<TValueOption, 5> ConsolidateOptions{{
    {"date", "YYYY-MM-DD",
     "The application date whose rule applies (default: today); 1998-10-01 or later.", false},
    {"years", "N", "The term in years, 1 to 50 (default: the standard term of the rule).", false},
    {"other-eligible", "AMOUNT",
     "Federal education loans left out of the consolidation, where the term rule counts them "
     "(default: 0).",
     false},
    {"offer-rate", "RATE",
     "A lender's private consolidation loan instead: its rate in percent, compared with "
     "keeping the debts; needs --offer-years.",
     false},
    {"offer-years", "N", "The private loan's term in years, 1 to 50; needs --offer-rate.", false},
}};
constexpr std::array<std::string_view, 3> PayoffOrders{"avalanche", "snowball", "input"};
constexpr std::array<std::string_view, 2> PageSizes{"a4", "letter"};
constexpr std::array<TValueOption, 6> PayoffOptions{{
    {"budget", "AMOUNT",
     "The money for the debts each month: digits with at most two decimals after a point, such "
     "as 412.50; no sign, exponent or grouping.",
     true},
    {"start", "YYYY-MM",
     "The plan's first month, which the calendar months of the report count from (default: "
     "the month after today).",
     false},
    {"order", "ORDER",
     "Where the money left after the minimums goes: avalanche (highest rate first, the "
     "default), snowball (smallest balance first) or input (the file's order).",
     false, PayoffOrders},
    {"report", "FILE.pdf",
     "Also write the plan as a printable PDF report: the answer, a chart of each debt's "
     "balance, the orders compared, the schedule and the model.",
     false},
    {"chart", "FILE",
     "Also write the chart of each debt's balance alone, as SVG (FILE.svg) or PNG (FILE.png).",
     false},
    {"page-size", "SIZE",
     "The report's paper: a4 or letter (default: the one of your regional settings).", false,
     PageSizes},
}};
constexpr std::array<TFlagOption, 1> PayoffFlags{{
    {"schedule", "With the text format, add the month-by-month schedule: each open debt's "
                 "interest, payment and balance, one line per debt and month (CSV and JSON always "
                 "hold it)."},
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
      "For U.S. federal student loans only (Direct Consolidation Loans), not credit cards or "
      "other debts: the consolidation loan rate for the rows under the rule in force on the "
      "date, from the exact weighted average, with the monthly payment, the term and the "
      "interest a year before and after. With --offer-rate and --offer-years: a lender's "
      "private consolidation loan for any debts against keeping them, and the break-even "
      "rate. The figures are an estimate; the lender decides.",
      {},
      false,
      ConsolidateOptions},
     &RunConsolidate},
    {{"payoff",
      "A monthly payoff plan for the debts of FILE (CSV or JSON with a minimum payment for "
      "each) on a budget: the debt-free month on the calendar, each debt's payoff month and "
      "interest, both orders and paying only the minimums side by side, and the schedule. "
      "Without a plan it names why and gives a budget that clears every debt: below_minimums "
      "when a month's minimums due come to more than the budget; never_finishes when some month "
      "within 1200 "
      "leaves every open debt charged at least what it is paid, so none goes down again; "
      "too_long when debts remain after month 1200 though some debt goes down every month. The "
      "values file has no minimums; payoff reads CSV or JSON only.",
      PayoffFormats, true, PayoffOptions, PayoffFlags, false},
     &RunPayoff},
}};

} // namespace

std::span<const TCommand> Commands() {
    return CommandTable;
}

} // namespace velmora
