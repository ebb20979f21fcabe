// SPDX-License-Identifier: MIT
#include "Consolidation.h"

#include "ExactDecimal.h"
#include "FinanceError.h"

#include <string>

namespace velmora {

namespace {

constexpr int MonthsPerYear = 12;

} // namespace

void RefuseUnusableDebts(std::span<const TExactDebtRow> rows, std::span<const TDebtPlaces> places) {
    if (rows.empty()) {
        TConsolidationSums().RefuseEmpty();
    }
    for (std::size_t n = 0; n < rows.size(); ++n) {
        RefuseUnusableDebt(rows[n].Balance, rows[n].Rate, n + 1,
                           n < places.size() ? &places[n] : nullptr);
    }
}

TConsolidation Consolidate(const TConsolidationSums& sums, const TCalendarDate& date,
                           std::optional<int> requestedYears, const mpq_class& otherEligible) {
    sums.RefuseEmpty();

    TConsolidation result;
    result.Date = date;
    result.Rule = &ConsolidationRuleOn(date);
    result.DebtCount = sums.Count();
    result.LowestRate = sums.LowestRate();
    result.HighestRate = sums.HighestRate();
    result.Total = sums.Total();
    result.Average = sums.Weighted() / result.Total;
    result.Rate = ConsolidationRate(result.Average, *result.Rule);

    result.InterestBeforeCents = ScaledHalfAwayFromZero(sums.Weighted() / 100, 2);
    result.InterestAfterCents = ScaledHalfAwayFromZero(result.Total * result.Rate / 100, 2);
    result.InterestChangeCents = result.InterestAfterCents - result.InterestBeforeCents;

    result.OtherEligible = otherEligible;
    result.Term = RepaymentTermFor(result.Total, date, requestedYears, otherEligible);
    const int months = result.Term.Years * MonthsPerYear;
    const bool floorApplies =
        result.Term.Basis == TTermBasis::StandardTerm && !result.Term.Rule->PaymentFloor.empty();
    const mpz_class floorCents =
        floorApplies ? ScaledHalfAwayFromZero(ParseExactDecimal(result.Term.Rule->PaymentFloor), 2)
                     : mpz_class(0);
    result.Payment = StandardPlanPayment(result.Total, result.Rate, months, floorCents);
    result.MonthlyPaymentCents = result.Payment.LevelCents;
    mpq_class paidOverTerm(mpz_class(result.MonthlyPaymentCents * months), 100);
    paidOverTerm.canonicalize();
    result.TermInterestCents = ScaledHalfAwayFromZero(paidOverTerm - result.Total, 2);
    return result;
}

TConsolidation Consolidate(std::span<const TExactDebtRow> rows, const TCalendarDate& date,
                           std::optional<int> requestedYears, const mpq_class& otherEligible) {
    TConsolidationSums sums;
    for (const TExactDebtRow& row : rows) {
        sums.Add(row.Balance, row.Rate);
    }
    return Consolidate(sums, date, requestedYears, otherEligible);
}

TConsolidation Consolidate(std::span<const TExactDebtRow> rows, const TCalendarDate& date,
                           std::optional<int> requestedYears) {
    return Consolidate(rows, date, requestedYears, mpq_class(0));
}

} // namespace velmora
