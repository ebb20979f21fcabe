// SPDX-License-Identifier: MIT
#include "Commands.h"
#include "ExactInput.h"
#include "core/Calculation.h"
#include "core/FieldValue.h"
#include "core/ResultText.h"
#include "finance/Consolidation.h"
#include "formats/ConsolidationReport.h"

#include <vector>

namespace velmora {

void RunConsolidate(const TCommandOptions& options, TCommandContext& context) {
    // The options are checked before a long input is read.
    const std::optional<std::string> dateText = options.Value("date");
    const TCalendarDate date = dateText ? ParseIsoDate(*dateText) : context.Today;
    const std::optional<int> years = OptionYears(options.Value("years"));

    TInputFormat format = TInputFormat::Detect;
    const std::unique_ptr<TRowReader> reader =
        OpenRowReader(options.Input, {}, context.Settings.DecimalSeparator, &format);
    std::vector<TExactDebtRow> debts;
    std::vector<TRowNumbers> windowRows;
    TInputRow row;
    while (reader->Next(row)) {
        // The values file always holds the window's ten rows; those without a balance are
        // the window's empty rows, not debts, and weigh nothing in its average either.
        if (format == TInputFormat::ValuesFile && row.Balance.Value == 0.0) {
            continue;
        }
        debts.push_back({row.Description, ExactNumberOf(row.Balance, row.Place, "balance"),
                         ExactNumberOf(row.Rate, row.Place, "rate")});
        windowRows.push_back(FieldNumbers(row.Balance.Value, row.Rate.Value));
    }

    // Refusals come from the exact figures first, so rows the window cannot average either
    // (a total of 0) are named as such rather than as a failed calculation.
    const TConsolidation consolidation = Consolidate(debts, date, years);
    const std::string windowText =
        FormatAverageRate(CalculateWeightedAverage(windowRows).Average, context.Settings);
    context.Out.Write(
        RenderConsolidationText(consolidation, windowText, PersonNumberFormat(context.Settings)));
}

} // namespace velmora
