// SPDX-License-Identifier: MIT
#include "Commands.h"
#include "core/Calculation.h"
#include "core/ExtendedAccumulator.h"
#include "core/FieldValue.h"
#include "core/MathError.h"
#include "formats/RowsReport.h"

#include <cmath>
#include <vector>

namespace velmora {

void RunRows(const TCommandOptions& options, TCommandContext& context) {
    const std::unique_ptr<TRowReader> reader =
        OpenRowReader(options.Input, {}, context.Settings.DecimalSeparator);
    std::vector<TRowFigures> rows;
    std::vector<TRowNumbers> numbers;
    TInputRow row;
    while (reader->Next(row)) {
        rows.push_back({row.Description, FieldNumbers(row.Balance.Value, row.Rate.Value), {}, 0.0});
        numbers.push_back(rows.back().Numbers);
    }

    // The window's calculation, keeping each row's share of the average.
    std::vector<TWeightedRow> shares(rows.size());
    TRowTotals totals;
    totals.Result = CalculateWeightedAverage(numbers, shares);
    TExtendedAccumulator interest;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        rows[n].Share = shares[n];
        rows[n].Interest = AnnualInterest(rows[n].Numbers);
        interest.Add(rows[n].Interest);
    }
    totals.Interest = interest.Rounded();
    if (!std::isfinite(totals.Interest)) {
        throw EOverflow();
    }

    if (options.OutputFormat == "csv") {
        context.Out.Write(RenderRowsCsv(rows, totals));
    } else if (options.OutputFormat == "json") {
        context.Out.Write(RenderRowsJson(rows, totals));
    } else {
        context.Out.Write(RenderRowsText(rows, totals, PersonNumberFormat(context.Settings)));
    }
}

} // namespace velmora
