// SPDX-License-Identifier: MIT
#include "finance/ConsolidationSums.h"

#include "finance/ExactDecimal.h"
#include "finance/FinanceError.h"
#include "finance/LevelPayment.h"
#include "finance/OfferComparison.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct TTypedDebt {
    const char* Balance;
    const char* Rate;
};

// Debts added one at a time, and the sums they must leave; rates in typed text.
struct TSumsCase {
    const char* Name;
    std::vector<TTypedDebt> Debts;
    const char* Total;
    const char* Weighted;
    const char* Lowest;
    const char* Highest;
};

void PrintTo(const TSumsCase& c, std::ostream* out) {
    *out << c.Name;
}

class ConsolidationSumsCase : public testing::TestWithParam<TSumsCase> {};

const TSumsCase SumsCases[] = {
    {"OneDebt", {{"1000.50", "4.25"}}, "1000.50", "4252.125", "4.25", "4.25"},
    // The lowest and the highest rate are neither the first nor the last debt's.
    {"ExtremesInTheMiddle",
     {{"100", "5"}, {"200", "0"}, {"300", "9.875"}, {"400", "6"}},
     "1000",
     "5862.5",
     "0",
     "9.875"},
    // Thirds of a cent stay exact: the sums are rational, not rounded as they grow.
    {"DigitsBeyondCents",
     {{"0.001", "3.333"}, {"0.002", "3.334"}},
     "0.003",
     "0.010001",
     "3.333",
     "3.334"},
};

INSTANTIATE_TEST_SUITE_P(Debts, ConsolidationSumsCase, testing::ValuesIn(SumsCases),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_P(ConsolidationSumsCase, SumsEveryDebtAsItIsAdded) {
    const TSumsCase& c = GetParam();
    TConsolidationSums sums(10);
    mpz_class keepCents;
    for (const TTypedDebt& debt : c.Debts) {
        sums.Add(ParseExactDecimal(debt.Balance), ParseExactDecimal(debt.Rate));
        keepCents += LevelMonthlyPaymentCents(ParseExactDecimal(debt.Balance),
                                              ParseExactDecimal(debt.Rate), 120);
    }
    EXPECT_EQ(sums.Count(), c.Debts.size());
    EXPECT_EQ(sums.Total(), ParseExactDecimal(c.Total));
    EXPECT_EQ(sums.Weighted(), ParseExactDecimal(c.Weighted));
    EXPECT_EQ(sums.LowestRate(), ParseExactDecimal(c.Lowest));
    EXPECT_EQ(sums.HighestRate(), ParseExactDecimal(c.Highest));
    EXPECT_EQ(sums.KeepPaymentCents(), keepCents);
}

// A refused debt is named where it stands when its places are given, else by its number in the
// order added, and the debts before it are not lost.
TEST(ConsolidationSums, RefusesADebtByItsPlaceOrItsNumber) {
    TConsolidationSums sums;
    sums.Add(mpq_class(100), mpq_class(5));
    const TDebtPlaces places{"line 3, column 7", "line 3, column 12", {}};
    try {
        sums.Add(mpq_class(0), mpq_class(5), &places);
        FAIL() << "a balance of 0 was taken";
    } catch (const EFinanceError& error) {
        EXPECT_STREQ(error.what(), "line 3, column 7: a balance of 0.00; every balance must be "
                                   "above 0 to consolidate");
    }
    try {
        sums.Add(mpq_class(50), mpq_class(-1));
        FAIL() << "a rate below 0 was taken";
    } catch (const EFinanceError& error) {
        EXPECT_STREQ(error.what(), "row 2: a rate below 0 %");
    }
    EXPECT_EQ(sums.Count(), 1U);
    EXPECT_EQ(sums.Total(), mpq_class(100));
}

TEST(ConsolidationSums, RefusesNoDebtsOnlyWhenNoneWasAdded) {
    TConsolidationSums sums;
    EXPECT_THROW(sums.RefuseEmpty(), EFinanceError);
    sums.Add(mpq_class(1), mpq_class(0));
    EXPECT_NO_THROW(sums.RefuseEmpty());
}

// A term no offer may have sums no payments (a payment over 0 months has no meaning) and the
// comparison refuses it with the sentence it gives for the rows.
TEST(ConsolidationSums, LeavesATermOutOfRangeToTheComparison) {
    for (const int years : {0, -3, 51}) {
        TConsolidationSums sums(years);
        sums.Add(mpq_class(1000), mpq_class(5));
        EXPECT_EQ(sums.KeepPaymentCents(), 0);
        try {
            CompareOffer(sums, mpq_class(4));
            FAIL() << "an offer over " << years << " years was compared";
        } catch (const EFinanceError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "an offer over " + std::to_string(years) + " years: expected 1 to 50");
        }
    }
}

TEST(ConsolidationSums, ComparesAnOfferOnlyOverTheTermSummed) {
    TConsolidationSums sums;
    sums.Add(mpq_class(1000), mpq_class(5));
    EXPECT_THROW(CompareOffer(sums, mpq_class(4)), std::logic_error);
}

} // namespace
} // namespace velmora
