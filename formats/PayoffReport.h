// SPDX-License-Identifier: MIT
#pragma once

#include "core/NumberFormat.h"
#include "finance/PayoffAnalysis.h"
#include "finance/PayoffLedger.h"

#include <string>
#include <string_view>

namespace velmora {

/// "avalanche", "snowball" or "input": the names `--order` takes.
std::string_view PayoffOrderName(TPayoffOrder order);

/// The plan as text: the monthly model, the budget and order, each debt's payoff month and
/// interest, the debt-free month and total interest, and both orders side by side; without
/// a plan, why, the interest-only payment and the budget that finishes in 120 months. Every
/// amount and rate in the person's `numbers` format.
std::string RenderPayoffText(const TPayoffLedger& ledger, const TPayoffAnalysis& analysis,
                             const TNumberFormat& numbers);

/// The month-by-month schedule of the plan as CSV (header month,debt,description,interest,
/// payment,balance; LF line ends; fields as every CSV of the program quotes them; money in the
/// machine's form with two decimals). Without a plan: one
/// row under the header result,interest_only,fallback_budget,fallback_months.
std::string RenderPayoffCsv(const TPayoffLedger& ledger, const TPayoffAnalysis& analysis);

/// The plan, both orders side by side and the month-by-month schedule as one JSON object;
/// money as decimal strings. Without a plan: "plan" is null and the fallback figures are given.
/// Descriptions must be UTF-8.
std::string RenderPayoffJson(const TPayoffLedger& ledger, const TPayoffAnalysis& analysis);

} // namespace velmora
