// SPDX-License-Identifier: MIT
#include "OfferReport.h"

#include "ReportLines.h"
#include "finance/ExactDecimal.h"

namespace velmora {

namespace {

constexpr int RateDecimals = 3;

std::string Answer(const TOfferComparison& o, const std::string& rate, const std::string& years,
                   const TNumberFormat& numbers) {
    const std::string start = "At " + rate + " over " + years + " the offer ";
    if (sgn(o.SavingCents) > 0) {
        return start + "saves " + FormatCents(o.SavingCents, numbers) + " of interest";
    }
    if (sgn(o.SavingCents) < 0) {
        return start + "costs " + FormatCents(-o.SavingCents, numbers) + " more interest";
    }
    return start + "saves no interest";
}

std::string BreakEven(const TOfferComparison& o, const std::string& years,
                      const TNumberFormat& numbers) {
    if (!o.BreakEvenRate) {
        return "none: no rate over " + years + " saves interest, not even 0 %";
    }
    const mpq_class above = *o.BreakEvenRate + mpq_class(1, 1000);
    return "over " + years + " an offer saves interest at " +
           FormatFixed(*o.BreakEvenRate, RateDecimals, numbers) + " % or less, not at " +
           FormatFixed(above, RateDecimals, numbers) + " % or more";
}

} // namespace

std::string RenderOfferText(const TOfferComparison& o, std::string_view windowAverageText,
                            const TNumberFormat& numbers) {
    const auto money = [&numbers](const mpz_class& cents) { return FormatCents(cents, numbers); };
    std::string text;
    const auto line = [&text](std::string_view label, const std::string& value) {
        AppendReportLine(text, label, value);
    };
    const std::string rate = FormatExactDecimal(o.OfferRate, numbers) + " %";
    const std::string years = std::to_string(o.OfferYears) + " years";
    const std::string payments = std::to_string(o.OfferYears * 12) + " payments";

    text.append("A lender's private consolidation loan against keeping the debts; any debts "
                "(credit cards, other loans), no federal rule.\n");
    text.append(Answer(o, rate, years, numbers) + ".\n");
    line("Break-even rate", BreakEven(o, years, numbers));
    line("Monthly payment", money(o.OfferPaymentCents) + " a month with the offer, " +
                                money(o.KeepPaymentCents) + " keeping the debts, " + payments);
    line("Interest over the term", money(o.OfferInterestCents) + " with the offer, " +
                                       money(o.KeepInterestCents) + " keeping the debts");
    line("Annual interest", money(o.InterestBeforeCents) + " before, " +
                                money(o.InterestAfterCents) + " after, " +
                                (sgn(o.InterestChangeCents) >= 0 ? "+" : "") +
                                money(o.InterestChangeCents) + " a year");
    AppendDebtTotals(text, o.DebtCount, o.Total, o.Average, windowAverageText, numbers);
    text.append("Saves compares like for like: the offer's interest over its term against the "
                "interest of repaying each debt over the same term at its own rate, in level "
                "monthly payments (P = L x i / (1 - (1 + i)^-n), i = rate / 1200, rounded to "
                "cents).\n");
    text.append("These figures are an estimate; the lender decides the rate and the payment.\n");
    return text;
}

} // namespace velmora
