// SPDX-License-Identifier: MIT
#pragma once

#include "core/Calculation.h"
#include "core/RegionalSettings.h"

#include <cstddef>
#include <string>

namespace velmora {

/// The two texts the window's result labels show for the result, each on a line with the
/// label's caption, in the person's regional settings.
std::string RenderSummaryText(const TCalculationResult& result, const TRegionalSettings& settings);

/// The row count, the average rate and the total balance as one JSON object, the numbers as
/// machine decimal strings.
std::string RenderSummaryJson(std::size_t rows, const TCalculationResult& result);

} // namespace velmora
