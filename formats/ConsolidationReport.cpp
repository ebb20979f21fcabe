// SPDX-License-Identifier: MIT
#include "ConsolidationReport.h"

#include "ReportLines.h"
#include "finance/ExactDecimal.h"

namespace velmora {

namespace {

constexpr int RateDecimals = 3;

std::string SignedMoney(const mpz_class& cents, const TNumberFormat& numbers) {
    return (sgn(cents) >= 0 ? "+" : "") + FormatCents(cents, numbers);
}

std::string TermLine(const TConsolidation& c, const TNumberFormat& numbers) {
    std::string years = std::to_string(c.Term.Years) + " years";
    if (c.Term.Basis == TTermBasis::Requested || c.Term.Rule == nullptr) {
        return years + ", as asked";
    }
    return years + ", the standard term for " + FormatFixed(c.Term.Counted, 2, numbers) +
           " counted (" + std::string(c.Term.Rule->Name) + ")";
}

// What the other eligible loans did to the term; empty when none were given and the term
// follows the amount consolidated.
std::string OtherEligibleLine(const TConsolidation& c, const TNumberFormat& numbers) {
    if (sgn(c.OtherEligible) == 0) {
        return {};
    }
    const std::string other = FormatFixed(c.OtherEligible, 2, numbers);
    if (c.Term.Basis == TTermBasis::Requested || c.Term.Rule == nullptr) {
        return "Other eligible loans (" + other + ") do not count: the term is the one asked for";
    }
    if (!c.Term.Rule->CountsOtherEligible) {
        return "Other eligible loans (" + other +
               ") do not count under this rule: the term follows the amount consolidated";
    }
    return "Counted for the term: " + FormatFixed(c.Term.Counted, 2, numbers) + " (" +
           FormatFixed(c.Total, 2, numbers) + " consolidated and " +
           FormatFixed(c.Term.Counted - c.Total, 2, numbers) + " of " + other +
           " other eligible loans, counted up to the amount consolidated)";
}

std::string PaymentLine(const TStandardPayment& payment, int months, const TNumberFormat& numbers) {
    const std::string paid = FormatCents(payment.PaymentCents, numbers) + " a month";
    if (!payment.FloorApplied) {
        return paid + ", " + std::to_string(payment.Payments) + " payments";
    }
    return paid + ", the standard plan's least payment (the level payment over " +
           std::to_string(months) + " months would be " + FormatCents(payment.LevelCents, numbers) +
           "); " + std::to_string(payment.Payments) + " payments, the last " +
           FormatCents(payment.FinalPaymentCents, numbers);
}

} // namespace

std::string RenderConsolidationText(const TConsolidation& c, std::string_view windowAverageText,
                                    const TNumberFormat& numbers) {
    const auto money = [&numbers](const mpz_class& cents) { return FormatCents(cents, numbers); };
    std::string text;
    const auto line = [&text](std::string_view label, const std::string& value) {
        AppendReportLine(text, label, value);
    };

    text.append(ConsolidationScope);
    text.push_back('\n');
    line("Consolidation rate on " + FormatIsoDate(c.Date),
         FormatFixed(c.Rate, RateDecimals, numbers) + " %");
    line("Monthly payment", PaymentLine(c.Payment, c.Term.Years * 12, numbers));
    line("Term", TermLine(c, numbers));
    if (const std::string other = OtherEligibleLine(c, numbers); !other.empty()) {
        text.append(other);
        text.push_back('\n');
    }
    line("Annual interest", money(c.InterestBeforeCents) + " before, " +
                                money(c.InterestAfterCents) + " after, " +
                                SignedMoney(c.InterestChangeCents, numbers) + " a year");
    line("Interest over the term", money(c.Payment.InterestCents));
    AppendDebtTotals(text, c.DebtCount, c.Total, c.Average, windowAverageText, numbers);
    line("Rule", std::string(c.Rule->Name));
    line("Source", std::string(c.Rule->Source));
    if (c.Term.Basis == TTermBasis::StandardTerm && c.Term.Rule != nullptr) {
        line("Term rule", std::string(c.Term.Rule->Source));
    }
    text.append("These figures are an estimate; the lender decides the rate and the payment.\n");
    return text;
}

} // namespace velmora
