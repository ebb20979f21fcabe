// SPDX-License-Identifier: MIT
#pragma once

#include "core/NumberFormat.h"
#include "finance/Consolidation.h"

#include <string>
#include <string_view>

namespace velmora {

/// The consolidation figures as lines of text: total, exact average beside the window's own
/// text of it (`windowAverageText`, left out when empty), the rate with its rule and source,
/// the annual interest before and after, the term, the monthly payment, the interest over the
/// term, and that the figures are an estimate. Every amount and rate in the person's
/// `numbers` format.
std::string RenderConsolidationText(const TConsolidation& consolidation,
                                    std::string_view windowAverageText,
                                    const TNumberFormat& numbers);

} // namespace velmora
