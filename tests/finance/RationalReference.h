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

} // namespace velmora::reference
