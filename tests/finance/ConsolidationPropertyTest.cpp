// SPDX-License-Identifier: MIT
#include "RandomDebts.h"
#include "RationalReference.h"
#include "finance/Consolidation.h"
#include "finance/ExactDecimal.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr TCalendarDate CappedDate{2010, 1, 1};
constexpr TCalendarDate UncappedDate{2020, 1, 1};

TEST(ConsolidationProperties, RateIsTheAverageRoundedUpOrderFreeAndWithinTheRates) {
    TRandom random(20130701);
    const mpq_class eighth(1, 8);
    for (int portfolio = 0; portfolio < 2000; ++portfolio) {
        const auto typed = RandomPortfolio(random, portfolio % 2 == 0);
        std::vector<TExactDebtRow> rows = ExactRows(typed);
        const TConsolidation result = Consolidate(rows, UncappedDate, std::nullopt);
        SCOPED_TRACE(typed.front().Balance + " @ " + typed.front().Rate + " and " +
                     std::to_string(typed.size() - 1) + " more");

        const mpq_class above = result.Rate - result.Average;
        EXPECT_GE(above, 0);
        EXPECT_LT(above, eighth);
        EXPECT_EQ(mpq_class(result.Rate * 8).get_den(), 1);
        EXPECT_LE(result.LowestRate, result.Average);
        EXPECT_LE(result.Average, result.HighestRate);

        std::reverse(rows.begin(), rows.end());
        std::rotate(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(rows.size() / 2),
                    rows.end());
        const TConsolidation reordered = Consolidate(rows, UncappedDate, std::nullopt);
        EXPECT_EQ(reordered.Average, result.Average);
        EXPECT_EQ(reordered.Rate, result.Rate);
        EXPECT_EQ(reordered.InterestBeforeCents, result.InterestBeforeCents);
        EXPECT_EQ(reordered.MonthlyPaymentCents, result.MonthlyPaymentCents);

        const TConsolidation capped = Consolidate(rows, CappedDate, std::nullopt);
        EXPECT_EQ(capped.Rate, result.Rate > mpq_class(33, 4) ? mpq_class(33, 4) : result.Rate);
    }
}

// Against figures worked out in whole numbers apart from the library, on 10^5 portfolios of
// which half share one rate on an eighth, where a rounding that is not exact shows at once.
TEST(ConsolidationDifferential, AgreesWithTheIntegerReference) {
    TRandom random(19981001);
    int mismatches = 0;
    int onAnEighth = 0;
    for (int portfolio = 0; portfolio < 100000; ++portfolio) {
        const auto typed = RandomPortfolio(random, portfolio % 2 == 0);
        const bool capped = portfolio % 3 == 0;
        const TConsolidation result =
            Consolidate(ExactRows(typed), capped ? CappedDate : UncappedDate, 10);
        const reference::TReferenceFigures expected =
            reference::ReferenceConsolidation(typed, capped);
        const bool same =
            ScaledHalfAwayFromZero(result.Average, 6).get_str() == expected.AverageMillionths &&
            ScaledHalfAwayFromZero(result.Rate, 3).get_str() == expected.RateThousandths &&
            result.InterestBeforeCents.get_str() == expected.InterestBeforeCents &&
            result.InterestAfterCents.get_str() == expected.InterestAfterCents;
        if (!same && ++mismatches <= 5) {
            ADD_FAILURE() << "portfolio " << portfolio << ": first row " << typed.front().Balance
                          << " @ " << typed.front().Rate << "; rate "
                          << ScaledHalfAwayFromZero(result.Rate, 3).get_str() << " against "
                          << expected.RateThousandths;
        }
        onAnEighth += result.Rate == result.Average ? 1 : 0;
    }
    EXPECT_EQ(mismatches, 0);
    // The shared-eighth half must really have exercised averages that lie on an eighth.
    EXPECT_GE(onAnEighth, 40000);
}

} // namespace
} // namespace velmora
