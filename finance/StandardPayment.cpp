// SPDX-License-Identifier: MIT
#include "StandardPayment.h"

#include "ExactDecimal.h"
#include "LevelPayment.h"

namespace velmora {

namespace {

// n / d rounded halves up, for n ≥ 0 and d > 0.
mpz_class RoundedQuotient(const mpz_class& n, const mpz_class& d) {
    mpz_class quotient;
    mpz_class remainder;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    if (2 * remainder >= d) {
        ++quotient;
    }
    return quotient;
}

} // namespace

TPaymentCount PaymentsToRepay(const mpq_class& principal, const mpq_class& ratePercent,
                              const mpz_class& paymentCents, int atMost) {
    const mpz_class& rateNumerator = ratePercent.get_num();
    const mpz_class monthlyDenominator = ratePercent.get_den() * 1200;
    mpz_class balance = ScaledHalfAwayFromZero(principal, 2);
    TPaymentCount count;
    for (int month = 1; month <= atMost; ++month) {
        const mpz_class interest = RoundedQuotient(balance * rateNumerator, monthlyDenominator);
        balance += interest;
        count.InterestCents += interest;
        count.Payments = month;
        if (balance <= paymentCents || month == atMost) {
            count.FinalPaymentCents = balance;
            return count;
        }
        balance -= paymentCents;
    }
    return count;
}

TStandardPayment StandardPlanPayment(const mpq_class& principal, const mpq_class& ratePercent,
                                     int months, const mpz_class& floorCents) {
    TStandardPayment payment;
    payment.LevelCents = LevelMonthlyPaymentCents(principal, ratePercent, months);
    payment.FloorCents = floorCents;
    payment.FloorApplied = payment.LevelCents < floorCents;
    if (!payment.FloorApplied) {
        payment.PaymentCents = payment.LevelCents;
        payment.Payments = months;
        payment.FinalPaymentCents = payment.LevelCents;
        mpq_class paid(mpz_class(payment.LevelCents * months), 100);
        paid.canonicalize();
        payment.InterestCents = ScaledHalfAwayFromZero(paid - principal, 2);
        return payment;
    }
    // A floor above the level payment repays the loan within the term.
    const TPaymentCount count = PaymentsToRepay(principal, ratePercent, floorCents, months);
    payment.PaymentCents = floorCents;
    payment.Payments = count.Payments;
    payment.FinalPaymentCents = count.FinalPaymentCents;
    payment.InterestCents = count.InterestCents;
    return payment;
}

} // namespace velmora
