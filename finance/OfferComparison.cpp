// SPDX-License-Identifier: MIT
#include "OfferComparison.h"

#include "ExactDecimal.h"
#include "FinanceError.h"
#include "LevelPayment.h"
#include "RepaymentTerm.h"

#include <stdexcept>
#include <string>

namespace velmora {

namespace {

constexpr int MonthsPerYear = 12;
constexpr long RateSteps = 1000; // the break-even rate's grid: thousandths of a percent

mpz_class PaidAbove(const mpz_class& paymentCents, int months, const mpq_class& principal) {
    mpq_class paid(mpz_class(paymentCents * months), 100);
    paid.canonicalize();
    return ScaledHalfAwayFromZero(paid - principal, 2);
}

mpq_class GridRate(const mpz_class& step) {
    mpq_class rate(step, RateSteps);
    rate.canonicalize();
    return rate;
}

// The payment of a level loan grows with its rate, so "saves" holds on every rate up to some
// step of the grid and on none above it: a bisection finds that step.
std::optional<mpq_class> BreakEvenRate(const mpq_class& total, int months,
                                       const mpz_class& keepPaymentCents,
                                       const mpq_class& highestRate) {
    const auto saves = [&](const mpz_class& step) {
        return LevelMonthlyPaymentCents(total, GridRate(step), months) < keepPaymentCents;
    };
    mpz_class low = 0;
    if (!saves(low)) {
        return std::nullopt;
    }
    mpq_class highestSteps = highestRate * RateSteps;
    mpz_class high;
    mpz_cdiv_q(high.get_mpz_t(), highestSteps.get_num_mpz_t(), highestSteps.get_den_mpz_t());
    ++high;
    // Cents of rounding can let a rate just above the highest still save; doubling passes it.
    while (saves(high)) {
        low = high;
        high *= 2;
    }
    while (high - low > 1) {
        const mpz_class middle = (low + high) / 2;
        (saves(middle) ? low : high) = middle;
    }
    return GridRate(low);
}

} // namespace

TOfferComparison CompareOffer(const TConsolidationSums& sums, const mpq_class& offerRate) {
    if (!sums.OfferYears()) {
        throw std::logic_error("CompareOffer needs the debts summed over the offer's term");
    }
    const int offerYears = *sums.OfferYears();
    sums.RefuseEmpty();
    if (sgn(offerRate) < 0) {
        throw EFinanceError("an offered rate below 0 %");
    }
    if (offerYears < 1 || offerYears > LongestTermYears) {
        throw EFinanceError("an offer over " + std::to_string(offerYears) +
                            " years: expected 1 to " + std::to_string(LongestTermYears));
    }
    const int months = offerYears * MonthsPerYear;

    TOfferComparison result;
    result.DebtCount = sums.Count();
    result.OfferRate = offerRate;
    result.OfferYears = offerYears;
    result.Total = sums.Total();
    result.KeepPaymentCents = sums.KeepPaymentCents();
    result.Average = sums.Weighted() / result.Total;

    result.InterestBeforeCents = ScaledHalfAwayFromZero(sums.Weighted() / 100, 2);
    result.InterestAfterCents = ScaledHalfAwayFromZero(result.Total * offerRate / 100, 2);
    result.InterestChangeCents = result.InterestAfterCents - result.InterestBeforeCents;

    result.OfferPaymentCents = LevelMonthlyPaymentCents(result.Total, offerRate, months);
    result.OfferInterestCents = PaidAbove(result.OfferPaymentCents, months, result.Total);
    result.KeepInterestCents = PaidAbove(result.KeepPaymentCents, months, result.Total);
    result.SavingCents = result.KeepInterestCents - result.OfferInterestCents;
    result.BreakEvenRate =
        BreakEvenRate(result.Total, months, result.KeepPaymentCents, sums.HighestRate());
    return result;
}

TOfferComparison CompareOffer(std::span<const TExactDebtRow> rows, const mpq_class& offerRate,
                              int offerYears) {
    TConsolidationSums sums(offerYears);
    for (const TExactDebtRow& row : rows) {
        sums.Add(row.Balance, row.Rate);
    }
    return CompareOffer(sums, offerRate);
}

} // namespace velmora
