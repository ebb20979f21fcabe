// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace velmora::reference {

/// One debt as typed: plain decimal texts.
struct TTypedDebt {
    std::string Balance;
    std::string Rate;
};

/// The consolidation figures worked out apart from the library, in whole numbers only: every
/// balance and rate is scaled to a common power of ten and each figure is one integer
/// division of such sums.
struct TReferenceFigures {
    std::string AverageMillionths; // the average × 10^6, halves away from zero
    std::string RateThousandths;   // the consolidation rate × 1000
    std::string InterestBeforeCents;
    std::string InterestAfterCents;
};

/// `capped`: the 8.25 % cap applies. Balances must be above 0 and rates 0 or more.
TReferenceFigures ReferenceConsolidation(const std::vector<TTypedDebt>& debts, bool capped);

/// Repaying a loan with one payment a month, worked out apart from the library: the balance in
/// whole cents is charged balance × rate / 1200 each month, to cents with halves up, then paid.
struct TReferenceRepayment {
    long Payments = 0;
    std::string FinalPaymentCents; // what the last month left owing
    std::string InterestCents;
};

/// `principal` has at most two decimals, `rate` (percent per year) any; paymentCents above 0
/// and above the first month's interest.
TReferenceRepayment ReferenceRepayment(const std::string& principal, const std::string& rate,
                                       unsigned long paymentCents);

} // namespace velmora::reference
