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
        throw EFinanceError("no debts: a total of 0 has no consolidation rate");
    }
    for (std::size_t n = 0; n < rows.size(); ++n) {
        const std::string row = "row " + std::to_string(n + 1);
        const bool placed = n < places.size();
        if (sgn(rows[n].Balance) <= 0) {
            throw EFinanceError((placed ? places[n].Balance : row) + ": a balance of " +
                                FormatFixed(rows[n].Balance, 2) +
                                "; every balance must be above 0 to consolidate");
        }
        if (sgn(rows[n].Rate) < 0) {
            throw EFinanceError((placed ? places[n].Rate : row) + ": a rate below 0 %");
        }
    }
}

TConsolidation Consolidate(std::span<const TExactDebtRow> rows, const TCalendarDate& date,
                           std::optional<int> requestedYears, const mpq_class& otherEligible) {
    RefuseUnusableDebts(rows);

    TConsolidation result;
    result.Date = date;
    result.Rule = &ConsolidationRuleOn(date);
    result.DebtCount = rows.size();
    result.LowestRate = rows.front().Rate;
    result.HighestRate = rows.front().Rate;
    mpq_class weighted; // Σ balance·rate
    for (const TExactDebtRow& row : rows) {
        result.Total += row.Balance;
        weighted += row.Balance * row.Rate;
        if (row.Rate < result.LowestRate) {
            result.LowestRate = row.Rate;
        }
        if (row.Rate > result.HighestRate) {
            result.HighestRate = row.Rate;
        }
    }
    result.Average = weighted / result.Total;
    result.Rate = ConsolidationRate(result.Average, *result.Rule);

    result.InterestBeforeCents = ScaledHalfAwayFromZero(weighted / 100, 2);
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
                           std::optional<int> requestedYears) {
    return Consolidate(rows, date, requestedYears, mpq_class(0));
}

} // namespace velmora
