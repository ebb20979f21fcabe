// SPDX-License-Identifier: MIT
#include "CliErrors.h"
#include "Commands.h"
#include "ExactInput.h"
#include "WindowNumbers.h"
#include "core/FieldValue.h"
#include "core/ResultText.h"
#include "finance/Consolidation.h"
#include "finance/OfferComparison.h"
#include "formats/ConsolidationReport.h"
#include "formats/OfferReport.h"

namespace velmora {

namespace {

// The federal options have no meaning for a lender's offer, and an offer needs both its rate
// and its term: a command line that mixes them is refused rather than half obeyed.
void RefuseMixedOptions(const TCommandOptions& options) {
    const bool rate = options.Value("offer-rate").has_value();
    const bool years = options.Value("offer-years").has_value();
    if (rate != years) {
        throw EUsageError(rate ? "--offer-rate needs --offer-years N"
                               : "--offer-years needs --offer-rate RATE");
    }
    if (!rate) {
        return;
    }
    for (const char* federal : {"date", "years", "other-eligible"}) {
        if (options.Value(federal)) {
            throw EUsageError("--" + std::string(federal) +
                              " is for the federal rule and does not go with --offer-rate");
        }
    }
}

} // namespace

void RunConsolidate(const TCommandOptions& options, TCommandContext& context) {
    // The options are checked before a long input is read.
    RefuseMixedOptions(options);
    const std::optional<std::string> dateText = options.Value("date");
    const TCalendarDate date = dateText ? ParseIsoDate(*dateText) : context.Today;
    const std::optional<int> years = OptionYears(options.Value("years"));
    const std::optional<std::string> otherText = options.Value("other-eligible");
    const mpq_class otherEligible =
        otherText ? ExactOptionNumber("other-eligible", *otherText) : mpq_class(0);
    const std::optional<std::string> offerRateText = options.Value("offer-rate");
    const std::optional<mpq_class> offerRate =
        offerRateText ? std::optional(ExactOptionNumber("offer-rate", *offerRateText))
                      : std::nullopt;
    const std::optional<int> offerYears = OptionYears(options.Value("offer-years"), "offer-years");

    TInputFormat format = TInputFormat::Detect;
    const std::unique_ptr<TRowReader> reader =
        OpenRowReader(options.Input, {}, context.Settings.DecimalSeparator, &format);
    // The exact figures are summed as the rows come, each refused where it stands in the
    // input; only the window's two numbers of a row are kept, for its average.
    TConsolidationSums sums(offerYears);
    TWindowNumbers windowRows;
    TInputRow row;
    while (reader->Next(row)) {
        // The values file always holds the window's ten rows; those without a balance are
        // the window's empty rows, not debts, and weigh nothing in its average either.
        if (format == TInputFormat::ValuesFile && row.Balance.Value == 0.0) {
            continue;
        }
        const TDebtPlaces places{row.BalancePlace, row.RatePlace, {}};
        sums.Add(ExactNumberOf(row.Balance, row.BalancePlace, "balance"),
                 ExactNumberOf(row.Rate, row.RatePlace, "rate"), &places);
        windowRows.Add(FieldNumbers(row.Balance.Value, row.Rate.Value));
    }

    // Refusals come from the exact figures first, so rows the window cannot average either
    // (a total of 0) are named as such rather than as a failed calculation.
    if (offerRate) {
        const TOfferComparison offer = CompareOffer(sums, *offerRate);
        const std::string windowText =
            FormatAverageRate(windowRows.Calculate().Average, context.Settings);
        context.Out.Write(RenderOfferText(offer, windowText, PersonNumberFormat(context.Settings)));
        return;
    }
    const TConsolidation consolidation = Consolidate(sums, date, years, otherEligible);
    const std::string windowText =
        FormatAverageRate(windowRows.Calculate().Average, context.Settings);
    context.Out.Write(
        RenderConsolidationText(consolidation, windowText, PersonNumberFormat(context.Settings)));
}

} // namespace velmora
