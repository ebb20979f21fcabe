// SPDX-License-Identifier: MIT
#include "ConsolidationReport.h"

#include "finance/ExactDecimal.h"

namespace velmora {

namespace {

constexpr int RateDecimals = 3;
constexpr int AverageDecimals = 6;

std::string SignedMoney(const mpz_class& cents, const TNumberFormat& numbers) {
    return (sgn(cents) >= 0 ? "+" : "") + FormatCents(cents, numbers);
}

std::string TermLine(const TRepaymentTerm& term) {
    std::string years = std::to_string(term.Years) + " years";
    switch (term.Basis) {
    case TTermBasis::StandardTerm:
        return years +
               ", the standard term for this total owed (terms by total owed as they "
               "stood until " +
               FormatIsoDate(StandardTermsUntil) + ")";
    case TTermBasis::Requested:
        return years + ", as asked";
    case TTermBasis::RulesChanged:
        return years + ": the term rules changed after " + FormatIsoDate(StandardTermsUntil) +
               "; 10 years unless --years gives the term";
    }
    return years;
}

} // namespace

std::string RenderConsolidationText(const TConsolidation& c, std::string_view windowAverageText,
                                    const TNumberFormat& numbers) {
    const auto money = [&numbers](const mpz_class& cents) { return FormatCents(cents, numbers); };
    std::string text;
    const auto line = [&text](std::string_view label, const std::string& value) {
        text.append(label);
        text.append(": ");
        text.append(value);
        text.push_back('\n');
    };
    std::string average = FormatFixed(c.Average, AverageDecimals, numbers) + " %";
    if (!windowAverageText.empty()) {
        average += " (the window shows " + std::string(windowAverageText) + ")";
    }
    const int months = c.Term.Years * 12;

    line("Debts", std::to_string(c.DebtCount));
    line("Total owed", FormatFixed(c.Total, 2, numbers));
    line("Weighted average rate", average);
    line("Consolidation rate on " + FormatIsoDate(c.Date),
         FormatFixed(c.Rate, RateDecimals, numbers) + " %");
    line("Rule", std::string(c.Rule->Name));
    line("Source", std::string(c.Rule->Source));
    line("Annual interest", money(c.InterestBeforeCents) + " before, " +
                                money(c.InterestAfterCents) + " after, " +
                                SignedMoney(c.InterestChangeCents, numbers) + " a year");
    line("Term", TermLine(c.Term));
    line("Monthly payment",
         money(c.MonthlyPaymentCents) + " a month, " + std::to_string(months) + " payments");
    line("Interest over the term", money(c.TermInterestCents));
    text.append("These figures are an estimate; the lender decides the rate and the payment.\n");
    return text;
}

} // namespace velmora
