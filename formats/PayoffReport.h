// SPDX-License-Identifier: MIT
#pragma once

#include "core/NumberFormat.h"
#include "finance/CalendarDate.h"
#include "finance/PayoffAnalysis.h"
#include "finance/PayoffLedger.h"

#include <string>
#include <string_view>

namespace velmora {

/// "avalanche", "snowball" or "input": the names `--order` takes.
std::string_view PayoffOrderName(TPayoffOrder order);

/// What the text of a plan shows beyond its figures.
struct TPayoffTextOptions {
    TCalendarMonth Start;  // the plan's month 1
    bool Schedule = false; // the month-by-month schedule as a table
};

/// The plan as text, the answer first: the debt-free month (calendar month and plan month) and
/// total interest, the budget and order, each debt's payoff month and interest, both orders side
/// by side (two debts or more), paying only the minimums and what the budget saves against it,
/// the schedule when asked for, then the monthly model. Without a plan: why, a budget that
/// clears every debt and its debt-free month, and the interest-only payment. Every amount and
/// rate in the person's `numbers` format.
std::string RenderPayoffText(const TPayoffLedger& ledger, const TPayoffAnalysis& analysis,
                             const TPayoffTextOptions& options, const TNumberFormat& numbers);

/// The month-by-month schedule of the plan as CSV (header month,debt,description,interest,
/// payment,balance,calendar_month; LF line ends; fields as every CSV of the program quotes
/// them; money in the machine's form with two decimals). Without a plan: one row under the
/// header result,interest_only,fallback_budget,fallback_months,fallback_calendar_month.
std::string RenderPayoffCsv(const TPayoffLedger& ledger, const TPayoffAnalysis& analysis,
                            const TCalendarMonth& start);

/// The plan, both orders and paying only the minimums side by side, the savings and the
/// month-by-month schedule as one JSON object; money as decimal strings, calendar months as
/// "YYYY-MM". Without a plan: "plan" is null and the suggested budget is given. Descriptions
/// must be UTF-8.
std::string RenderPayoffJson(const TPayoffLedger& ledger, const TPayoffAnalysis& analysis,
                             const TCalendarMonth& start);

} // namespace velmora
