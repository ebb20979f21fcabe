// SPDX-License-Identifier: MIT
#include "RationalReference.h"

#include <algorithm>
#include <gmp.h>
#include <string>

namespace velmora::reference {

namespace {

// A small owner of an mpz_t, so this file uses GMP's C functions alone and shares nothing with
// the library's rational arithmetic.
class TInteger {
public:
    TInteger() { mpz_init(m_value); }
    explicit TInteger(unsigned long value) { mpz_init_set_ui(m_value, value); }
    TInteger(const TInteger&) = delete;
    TInteger& operator=(const TInteger&) = delete;
    ~TInteger() { mpz_clear(m_value); }

    mpz_ptr get() { return m_value; }
    mpz_srcptr get() const { return m_value; }

    std::string Text() const {
        std::string text(mpz_sizeinbase(m_value, 10) + 2, '\0');
        mpz_get_str(text.data(), 10, m_value);
        text.resize(std::char_traits<char>::length(text.c_str()));
        return text;
    }

private:
    mpz_t m_value{};
};

// The digits of a typed decimal without its point, and how many followed the point.
int SplitDecimal(const std::string& text, std::string& digits) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos) {
        digits = text;
        return 0;
    }
    digits = text.substr(0, point) + text.substr(point + 1);
    return static_cast<int>(text.size() - point - 1);
}

// value × 10^(scale − decimals) for a typed decimal with `decimals` places.
void Scaled(TInteger& out, const std::string& text, int scale) {
    std::string digits;
    const int decimals = SplitDecimal(text, digits);
    mpz_set_str(out.get(), digits.c_str(), 10);
    TInteger factor;
    mpz_ui_pow_ui(factor.get(), 10, static_cast<unsigned long>(scale - decimals));
    mpz_mul(out.get(), out.get(), factor.get());
}

// round(n / d) for n ≥ 0, d > 0, halves up (away from zero for these signs).
void RoundedDivide(TInteger& out, const TInteger& n, const TInteger& d) {
    TInteger twice;
    mpz_mul_ui(twice.get(), n.get(), 2);
    mpz_add(twice.get(), twice.get(), d.get());
    TInteger twiceD;
    mpz_mul_ui(twiceD.get(), d.get(), 2);
    mpz_fdiv_q(out.get(), twice.get(), twiceD.get());
}

} // namespace

TReferenceFigures ReferenceConsolidation(const std::vector<TTypedDebt>& debts, bool capped) {
    int balanceScale = 0;
    int rateScale = 0;
    for (const TTypedDebt& debt : debts) {
        std::string ignored;
        balanceScale = std::max(balanceScale, SplitDecimal(debt.Balance, ignored));
        rateScale = std::max(rateScale, SplitDecimal(debt.Rate, ignored));
    }
    // sumB = Σb × 10^bs, sumBR = Σ b·r × 10^(bs+rs)
    TInteger sumB;
    TInteger sumBR;
    for (const TTypedDebt& debt : debts) {
        TInteger b;
        TInteger r;
        Scaled(b, debt.Balance, balanceScale);
        Scaled(r, debt.Rate, rateScale);
        mpz_add(sumB.get(), sumB.get(), b.get());
        mpz_addmul(sumBR.get(), b.get(), r.get());
    }
    TInteger rateUnit; // 10^rs
    mpz_ui_pow_ui(rateUnit.get(), 10, static_cast<unsigned long>(rateScale));
    TInteger divisor; // Σb × 10^(bs+rs): average = sumBR / divisor
    mpz_mul(divisor.get(), sumB.get(), rateUnit.get());

    TReferenceFigures figures;
    TInteger scratch;
    mpz_mul_ui(scratch.get(), sumBR.get(), 1000000);
    TInteger average;
    RoundedDivide(average, scratch, divisor);
    figures.AverageMillionths = average.Text();

    // Eighths of a percent, rounded up; then thousandths of a percent.
    mpz_mul_ui(scratch.get(), sumBR.get(), 8);
    TInteger eighths;
    mpz_cdiv_q(eighths.get(), scratch.get(), divisor.get());
    if (capped && mpz_cmp_ui(eighths.get(), 66) > 0) {
        mpz_set_ui(eighths.get(), 66); // 8.25 % = 66 eighths
    }
    TInteger thousandths;
    mpz_mul_ui(thousandths.get(), eighths.get(), 125);
    figures.RateThousandths = thousandths.Text();

    // Before: Σ b·r / 100 in cents = sumBR / 10^(bs+rs).
    TInteger unit;
    mpz_ui_pow_ui(unit.get(), 10,
                  static_cast<unsigned long>(balanceScale) + static_cast<unsigned long>(rateScale));
    TInteger before;
    RoundedDivide(before, sumBR, unit);
    figures.InterestBeforeCents = before.Text();

    // After: Σb × rate / 100 in cents = sumB × thousandths / (10^bs × 1000).
    mpz_mul(scratch.get(), sumB.get(), thousandths.get());
    mpz_ui_pow_ui(unit.get(), 10, static_cast<unsigned long>(balanceScale) + 3UL);
    TInteger after;
    RoundedDivide(after, scratch, unit);
    figures.InterestAfterCents = after.Text();
    return figures;
}

TReferenceRepayment ReferenceRepayment(const std::string& principal, const std::string& rate,
                                       unsigned long paymentCents) {
    TInteger balance; // cents
    Scaled(balance, principal, 2);
    std::string rateDigits;
    const int rateDecimals = SplitDecimal(rate, rateDigits);
    TInteger rateScaled; // rate × 10^rateDecimals
    mpz_set_str(rateScaled.get(), rateDigits.c_str(), 10);
    TInteger divisor; // 1200 × 10^rateDecimals: interest = balance × rateScaled / divisor
    mpz_ui_pow_ui(divisor.get(), 10, static_cast<unsigned long>(rateDecimals));
    mpz_mul_ui(divisor.get(), divisor.get(), 1200);

    TReferenceRepayment repayment;
    TInteger interest;
    TInteger scratch;
    TInteger charged;
    while (true) {
        ++repayment.Payments;
        mpz_mul(scratch.get(), balance.get(), rateScaled.get());
        RoundedDivide(charged, scratch, divisor);
        mpz_add(balance.get(), balance.get(), charged.get());
        mpz_add(interest.get(), interest.get(), charged.get());
        if (mpz_cmp_ui(balance.get(), paymentCents) <= 0) {
            break;
        }
        mpz_sub_ui(balance.get(), balance.get(), paymentCents);
    }
    repayment.FinalPaymentCents = balance.Text();
    repayment.InterestCents = interest.Text();
    return repayment;
}

} // namespace velmora::reference
