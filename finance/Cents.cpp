// SPDX-License-Identifier: MIT
#include "Cents.h"

#include "ExactDecimal.h"
#include "FinanceError.h"
#include "GmpInt64.h"

#include <limits>
#include <string>

namespace velmora {

namespace {

// Messages name the limit as written in the program's own language, whatever the settings.
const TNumberFormat MessageFormat{".", ","};

bool FitsCents(const mpz_class& value) {
    return FitsInt64(value);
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
    return Int64Of(quotient);
}

} // namespace

void ThrowCentsOverflow() {
    throw EFinanceError("amounts beyond " +
                        FormatCents(MpzOf(std::numeric_limits<TCents>::max()), MessageFormat) +
                        ", more than the plan can hold");
}

TCents ExactCents(const mpq_class& value, std::string_view what) {
    const mpq_class cents = value * 100;
    if (cents.get_den() != 1) {
        throw EFinanceError(std::string(what) +
                            ": a fraction of a cent; expected at most two decimals");
    }
    if (!FitsCents(cents.get_num())) {
        throw EFinanceError(std::string(what) + ": beyond " +
                            FormatCents(MpzOf(std::numeric_limits<TCents>::max()), MessageFormat) +
                            ", more than the plan can hold");
    }
    return Int64Of(cents.get_num());
}

TCents ExactRateInterestCents(TCents balance, const mpq_class& ratePercent) {
    return RoundedQuotient(MpzOf(balance) * ratePercent.get_num(),
                           mpz_class(ratePercent.get_den() * 1200));
}

TCents WideMonthlyInterestCents(TCents balance, std::int64_t rateNumerator,
                                std::int64_t monthlyDenominator) {
    return RoundedQuotient(MpzOf(balance) * MpzOf(rateNumerator), MpzOf(monthlyDenominator));
}

} // namespace velmora
