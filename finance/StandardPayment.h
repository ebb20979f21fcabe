// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>

namespace velmora {

/// How many payments of one amount repay a loan, and the last one, smaller.
struct TPaymentCount {
    int Payments = 0;
    mpz_class FinalPaymentCents; // what the last month leaves owing: at most the payment
    mpz_class InterestCents;     // charged over those months
};

/// Repays `principal` (rounded to cents) with `paymentCents` a month under the payoff plan's
/// monthly model: each month the balance is charged balance × rate / 1200, rounded to cents
/// (halves away from zero), then paid the payment, or what is left when that is less. Stops
/// after `atMost` months, the last of them then paying whatever is left. Needs a payment
/// above 0, a rate of 0 or more and atMost ≥ 1.
TPaymentCount PaymentsToRepay(const mpq_class& principal, const mpq_class& ratePercent,
                              const mpz_class& paymentCents, int atMost);

/// A standard plan's monthly payment: the level payment over the term, or the rule's floor
/// when that is higher, with as many payments as the floor then needs.
struct TStandardPayment {
    mpz_class LevelCents;        // the level payment over the term (LevelMonthlyPaymentCents)
    mpz_class FloorCents;        // the smallest payment the rule allows; 0: none
    bool FloorApplied = false;   // the level payment was below the floor
    mpz_class PaymentCents;      // what is paid each month: the level payment or the floor
    int Payments = 0;            // the term's months, or fewer at the floor
    mpz_class FinalPaymentCents; // the last payment: the payment, or less at the floor
    mpz_class InterestCents;     // all payments less the principal
};

/// The payment of `principal` at `ratePercent` over `months` (≥ 1) with a floor of
/// `floorCents` (0: none). Without the floor: `months` level payments, the interest being
/// months × payment − principal. At the floor: PaymentsToRepay at the floor.
TStandardPayment StandardPlanPayment(const mpq_class& principal, const mpq_class& ratePercent,
                                     int months, const mpz_class& floorCents);

} // namespace velmora
