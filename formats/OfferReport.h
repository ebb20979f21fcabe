// SPDX-License-Identifier: MIT
#pragma once

#include "core/NumberFormat.h"
#include "finance/OfferComparison.h"

#include <string>
#include <string_view>

namespace velmora {

/// A lender's private consolidation offer against keeping the debts, as lines of text, the
/// answer first: what the offer saves or costs over its term, the break-even rate, the
/// payments and the interest of both, the annual interest before and after; then the total,
/// the exact average beside the window's own text of it (`windowAverageText`, left out when
/// empty), what "saves" compares and that the figures are an estimate. Every amount and rate
/// in the person's `numbers` format.
std::string RenderOfferText(const TOfferComparison& offer, std::string_view windowAverageText,
                            const TNumberFormat& numbers);

} // namespace velmora
