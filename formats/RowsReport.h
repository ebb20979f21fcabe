// SPDX-License-Identifier: MIT
#pragma once

#include "core/Calculation.h"
#include "core/NumberFormat.h"

#include <span>
#include <string>

namespace velmora {

/// One row of the rows report: its numbers as the window's fields hand them on, its share of
/// the average and its yearly interest.
struct TRowFigures {
    std::string Description;
    TRowNumbers Numbers;
    TWeightedRow Share;
    double Interest = 0.0;
};

/// The totals under the rows.
struct TRowTotals {
    TCalculationResult Result;
    double Interest = 0.0;
};

/// The rows and totals as an aligned table for a person, every number with a fixed number of
/// decimals in the person's `numbers` format.
std::string RenderRowsText(std::span<const TRowFigures> rows, const TRowTotals& totals,
                           const TNumberFormat& numbers);

/// The rows and totals as CSV (CRLF line ends, a last row "(total)"), every number the
/// shortest machine text that reads back as it.
std::string RenderRowsCsv(std::span<const TRowFigures> rows, const TRowTotals& totals);

/// The rows and totals as one JSON object, numbers as machine decimal strings.
std::string RenderRowsJson(std::span<const TRowFigures> rows, const TRowTotals& totals);

} // namespace velmora
