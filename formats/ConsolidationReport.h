// SPDX-License-Identifier: MIT
#pragma once

#include "core/NumberFormat.h"
#include "finance/Consolidation.h"

#include <string>
#include <string_view>

namespace velmora {

/// The first line of the federal report: whose loans the rule is for, and where a private
/// offer for other debts is compared instead.
inline constexpr std::string_view ConsolidationScope =
    "For U.S. federal student loans only (a Direct Consolidation Loan), not for credit cards "
    "or other debts; for a lender's private consolidation loan give --offer-rate and "
    "--offer-years.";

/// The consolidation figures as lines of text, the answer first: whose loans the rule is for,
/// the rate, the monthly payment (the standard plan's floor where it applies, with the real
/// number of payments), the term with what it counted, the annual interest before and after
/// and the interest over the term; then the total, the exact average beside the window's own
/// text of it (`windowAverageText`, left out when empty), the rate's rule and source, the term
/// rule's source and that the figures are an estimate. Every amount and rate in the person's
/// `numbers` format.
std::string RenderConsolidationText(const TConsolidation& consolidation,
                                    std::string_view windowAverageText,
                                    const TNumberFormat& numbers);

} // namespace velmora
