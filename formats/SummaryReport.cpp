// SPDX-License-Identifier: MIT
#include "SummaryReport.h"

#include "JsonWriter.h"
#include "core/NumberFormat.h"
#include "core/ResultText.h"

namespace velmora {

std::string RenderSummaryText(const TCalculationResult& result, const TRegionalSettings& settings) {
    return "Average Interest Rate: " + FormatAverageRate(result.Average, settings) +
           "\nTotal Balance: " + FormatTotalBalance(result.Total, settings) + "\n";
}

std::string RenderSummaryJson(std::size_t rows, const TCalculationResult& result) {
    return "{\"rows\": " + std::to_string(rows) +
           ", \"averageRate\": " + JsonString(PlainDecimal(result.Average)) +
           ", \"totalBalance\": " + JsonString(PlainDecimal(result.Total)) + "}\n";
}

} // namespace velmora
