// SPDX-License-Identifier: MIT
#include "CliErrors.h"
#include "Commands.h"
#include "ExactInput.h"
#include "PayoffPictures.h"
#include "finance/Cents.h"
#include "finance/PayoffAnalysis.h"
#include "finance/PayoffLedger.h"
#include "formats/PayoffReport.h"

#include <array>
#include <vector>

namespace velmora {

namespace {

TPayoffOrder OrderNamed(const std::optional<std::string>& name) {
    constexpr std::array<TPayoffOrder, 3> Orders{TPayoffOrder::Avalanche, TPayoffOrder::Snowball,
                                                 TPayoffOrder::Input};
    if (!name) {
        return Orders.front();
    }
    for (const TPayoffOrder order : Orders) {
        if (PayoffOrderName(order) == *name) {
            return order;
        }
    }
    throw EUsageError("unknown order \"" + *name + "\"; expected avalanche, snowball or input");
}

} // namespace

void RunPayoff(const TCommandOptions& options, TCommandContext& context) {
    // The options are checked before a long input is read.
    const TPayoffOrder order = OrderNamed(options.Value("order"));
    const std::string budgetText = options.Value("budget").value_or("");
    const TCents budget =
        ExactCents(ExactOptionNumber("budget", budgetText), "--budget \"" + budgetText + "\"");
    const TPictureOptions pictures = PictureOptionsOf(options);

    TInputFormat format = TInputFormat::Detect;
    const std::unique_ptr<TRowReader> reader =
        OpenRowReader(options.Input, {true}, context.Settings.DecimalSeparator, &format);
    if (format == TInputFormat::ValuesFile) {
        throw EInputError(options.Input.Name.toStdString(),
                          "a values file has no minimum payments; payoff reads CSV or JSON with "
                          "a \"minimum\" column or field beside description, balance and rate");
    }
    std::vector<TPayoffDebt> debts;
    TInputRow row;
    while (reader->Next(row)) {
        if (!row.Minimum) {
            throw EInputError(row.Place, "expected a minimum payment (the column or field "
                                         "\"minimum\") for every debt of a plan");
        }
        debts.push_back({row.Description, ExactNumberOf(row.Balance, row.Place, "balance"),
                         ExactNumberOf(row.Rate, row.Place, "rate"),
                         ExactNumberOf(*row.Minimum, row.Place, "minimum")});
    }

    const TPayoffLedger ledger = PreparePayoffLedger(debts);
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, budget, order);
    const TNumberFormat numbers = PersonNumberFormat(context.Settings);
    WritePayoffPictures(pictures, ledger, analysis, numbers, MonthAfter(context.Today),
                        RenderPayoffText(ledger, analysis, numbers));
    if (options.OutputFormat == "csv") {
        context.Out.Write(RenderPayoffCsv(ledger, analysis));
    } else if (options.OutputFormat == "json") {
        context.Out.Write(RenderPayoffJson(ledger, analysis));
    } else {
        context.Out.Write(RenderPayoffText(ledger, analysis, PersonNumberFormat(context.Settings)));
    }
}

} // namespace velmora
