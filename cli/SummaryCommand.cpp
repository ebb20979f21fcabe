// SPDX-License-Identifier: MIT
#include "Commands.h"
#include "core/Calculation.h"
#include "core/FieldValue.h"
#include "formats/SummaryReport.h"

#include <vector>

namespace velmora {

// Only the two numbers of each row are kept, so a long input costs 16 bytes a row.
void RunSummary(const TCommandOptions& options, TCommandContext& context) {
    const std::unique_ptr<TRowReader> reader =
        OpenRowReader(options.Input, {}, context.Settings.DecimalSeparator);
    std::vector<TRowNumbers> rows;
    TInputRow row;
    while (reader->Next(row)) {
        rows.push_back(FieldNumbers(row.Balance.Value, row.Rate.Value));
    }
    const TCalculationResult result = CalculateWeightedAverage(rows);
    context.Out.Write(options.OutputFormat == "json" ? RenderSummaryJson(rows.size(), result)
                                                     : RenderSummaryText(result, context.Settings));
}

} // namespace velmora
