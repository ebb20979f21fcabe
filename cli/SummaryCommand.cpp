// SPDX-License-Identifier: MIT
#include "Commands.h"
#include "core/Calculation.h"
#include "core/FieldValue.h"
#include "formats/SummaryReport.h"

#include <deque>

namespace velmora {

// Only the two numbers of each row are kept, in blocks that never move, so a long input costs
// 16 bytes a row and no copy of them all while it grows. The passes are those of
// CalculateWeightedAverage, in the same order, so the figures are the window's to the bit.
void RunSummary(const TCommandOptions& options, TCommandContext& context) {
    const std::unique_ptr<TRowReader> reader =
        OpenRowReader(options.Input, {}, context.Settings.DecimalSeparator);
    std::deque<TRowNumbers> rows;
    TInputRow row;
    while (reader->Next(row)) {
        rows.push_back(FieldNumbers(row.Balance.Value, row.Rate.Value));
    }
    TWeightedAverage calculation;
    for (const TRowNumbers& numbers : rows) {
        calculation.AddBalance(numbers.Balance);
    }
    TCalculationResult result;
    result.Total = calculation.Total();
    for (const TRowNumbers& numbers : rows) {
        calculation.Weigh(numbers.Balance, numbers.Rate);
    }
    result.Average = calculation.Average();
    context.Out.Write(options.OutputFormat == "json" ? RenderSummaryJson(rows.size(), result)
                                                     : RenderSummaryText(result, context.Settings));
}

} // namespace velmora
