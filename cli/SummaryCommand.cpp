// SPDX-License-Identifier: MIT
#include "Commands.h"
#include "WindowNumbers.h"
#include "core/FieldValue.h"
#include "formats/SummaryReport.h"

namespace velmora {

void RunSummary(const TCommandOptions& options, TCommandContext& context) {
    const std::unique_ptr<TRowReader> reader =
        OpenRowReader(options.Input, {}, context.Settings.DecimalSeparator);
    TWindowNumbers rows;
    TInputRow row;
    while (reader->Next(row)) {
        rows.Add(FieldNumbers(row.Balance.Value, row.Rate.Value));
    }
    const TCalculationResult result = rows.Calculate();
    context.Out.Write(options.OutputFormat == "json" ? RenderSummaryJson(rows.Count(), result)
                                                     : RenderSummaryText(result, context.Settings));
}

} // namespace velmora
