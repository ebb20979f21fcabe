// SPDX-License-Identifier: MIT
#include "Commands.h"
#include "core/Calculation.h"
#include "core/FieldValue.h"
#include "core/ResultText.h"
#include "formats/JsonWriter.h"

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
    if (options.OutputFormat == "json") {
        context.Out.Write("{\"rows\": " + std::to_string(rows.size()) +
                          ", \"averageRate\": " + JsonString(PlainDecimal(result.Average)) +
                          ", \"totalBalance\": " + JsonString(PlainDecimal(result.Total)) + "}\n");
        return;
    }
    context.Out.Write(
        "Average Interest Rate: " + FormatAverageRate(result.Average, context.Settings) +
        "\nTotal Balance: " + FormatTotalBalance(result.Total, context.Settings) + "\n");
}

} // namespace velmora
