// SPDX-License-Identifier: MIT
#include "CliErrors.h"
#include "Commands.h"
#include "ExactInput.h"
#include "PayoffPictures.h"
#include "finance/CalendarDate.h"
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
    const TCents budget = OptionMoney("budget", options.Value("budget").value_or(""));
    const std::optional<std::string> startText = options.Value("start");
    const TCalendarMonth start = startText ? ParseIsoMonth(*startText) : MonthAfter(context.Today);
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
    std::vector<TDebtPlaces> places;
    TInputRow row;
    while (reader->Next(row)) {
        if (!row.Minimum) {
            // A CSV header without the column leaves every row without one: the header is at
            // fault, not its first row.
            if (format == TInputFormat::Csv) {
                throw EInputError("line 1, column 1",
                                  "expected the header \"description,balance,rate,minimum\": a "
                                  "plan needs a minimum payment for every debt");
            }
            throw EInputError(row.Place, "expected a minimum payment (the field \"minimum\") "
                                         "for every debt of a plan");
        }
        debts.push_back({row.Description, ExactNumberOf(row.Balance, row.BalancePlace, "balance"),
                         ExactNumberOf(row.Rate, row.RatePlace, "rate"),
                         ExactNumberOf(*row.Minimum, row.MinimumPlace, "minimum")});
        places.push_back({row.BalancePlace, row.RatePlace, row.MinimumPlace});
    }

    const TPayoffLedger ledger = PreparePayoffLedger(debts, places);
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, budget, order);
    const TNumberFormat numbers = PersonNumberFormat(context.Settings);
    // The printed report has a schedule table of its own, so its text leaves the schedule out.
    WritePayoffPictures(pictures, ledger, analysis, numbers, start,
                        RenderPayoffText(ledger, analysis, {start, false}, numbers));
    if (options.OutputFormat == "csv") {
        context.Out.Write(RenderPayoffCsv(ledger, analysis, start));
    } else if (options.OutputFormat == "json") {
        context.Out.Write(RenderPayoffJson(ledger, analysis, start));
    } else {
        context.Out.Write(
            RenderPayoffText(ledger, analysis, {start, options.Flag("schedule")}, numbers));
    }
}

} // namespace velmora
