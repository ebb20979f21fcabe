// SPDX-License-Identifier: MIT
#include "Cents.h"

#include "ExactDecimal.h"
#include "FinanceError.h"

#include <limits>
#include <string>

namespace velmora {

namespace {

// Messages name the limit as written in the program's own language, whatever the settings.
const TNumberFormat MessageFormat{".", ","};

bool FitsCents(const mpz_class& value) {
    return mpz_fits_slong_p(value.get_mpz_t()) != 0 &&
           sizeof(long) >= sizeof(TCents); // a narrower long is refused, never truncated
}

// q = n / d rounded halves up, for n ≥ 0 and d > 0.
TCents RoundedQuotient(const mpz_class& numerator, const mpz_class& denominator) {
    mpz_class quotient;
    mpz_class remainder;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                denominator.get_mpz_t());
    if (2 * remainder >= denominator) {
        ++quotient;
    }
    if (!FitsCents(quotient)) {
        ThrowCentsOverflow();
    }
    return static_cast<TCents>(quotient.get_si());
}

} // namespace

void ThrowCentsOverflow() {
    throw EFinanceError("amounts beyond " +
                        FormatCents(mpz_class(std::numeric_limits<TCents>::max()), MessageFormat) +
                        ", more than the plan can hold");
}

TCents ExactCents(const mpq_class& value, std::string_view what) {
    const mpq_class cents = value * 100;
    if (cents.get_den() != 1) {
        throw EFinanceError(std::string(what) +
                            ": a fraction of a cent; expected at most two decimals");
    }
    if (!FitsCents(cents.get_num())) {
        throw EFinanceError(
            std::string(what) + ": beyond " +
            FormatCents(mpz_class(std::numeric_limits<TCents>::max()), MessageFormat) +
            ", more than the plan can hold");
    }
    return static_cast<TCents>(cents.get_num().get_si());
}

TCents ExactRateInterestCents(TCents balance, const mpq_class& ratePercent) {
    return RoundedQuotient(mpz_class(balance) * ratePercent.get_num(),
                           mpz_class(ratePercent.get_den() * 1200));
}

TCents WideMonthlyInterestCents(TCents balance, std::int64_t rateNumerator,
                                std::int64_t monthlyDenominator) {
    return RoundedQuotient(mpz_class(balance) * rateNumerator, mpz_class(monthlyDenominator));
}

} // namespace velmora
