// SPDX-License-Identifier: MIT
#include "LevelPayment.h"

namespace velmora {

namespace {

// n / d to the nearest integer, halves away from zero, for d > 0.
mpz_class RoundedQuotient(const mpz_class& n, const mpz_class& d) {
    mpz_class magnitude = abs(n) * 2 + d;
    mpz_fdiv_q(magnitude.get_mpz_t(), magnitude.get_mpz_t(), mpz_class(d * 2).get_mpz_t());
    return sgn(n) < 0 ? mpz_class(-magnitude) : magnitude;
}

} // namespace

mpz_class LevelMonthlyPaymentCents(const mpq_class& principal, const mpq_class& ratePercent,
                                   int months) {
    const mpz_class& principalNum = principal.get_num();
    const mpz_class& principalDen = principal.get_den();
    if (sgn(ratePercent) == 0) {
        return RoundedQuotient(principalNum * 100, principalDen * months);
    }
    // With rate = p / q and 1 + i = A / B (A = 1200q + p, B = 1200q):
    // P = L·(p / B)·A^n / (A^n − B^n). One division of integers at the end: reducing the
    // thousands of digits of A^n by their common factors would cost far more.
    const mpz_class& p = ratePercent.get_num();
    const mpz_class b = ratePercent.get_den() * 1200;
    const mpz_class a = b + p;
    const auto n = static_cast<unsigned long>(months);
    mpz_class grown;
    mpz_class base;
    mpz_pow_ui(grown.get_mpz_t(), a.get_mpz_t(), n);
    mpz_pow_ui(base.get_mpz_t(), b.get_mpz_t(), n);
    return RoundedQuotient(principalNum * p * grown * 100,
                           principalDen * b * mpz_class(grown - base));
}

} // namespace velmora
