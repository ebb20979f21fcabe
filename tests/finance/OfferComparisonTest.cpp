// SPDX-License-Identifier: MIT
#include "finance/OfferComparison.h"

#include "RandomDebts.h"
#include "finance/ExactDecimal.h"
#include "finance/FinanceError.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct TTypedRow {
    const char* Balance;
    const char* Rate;
};

std::vector<TExactDebtRow> Rows(const std::vector<TTypedRow>& typed) {
    std::vector<TExactDebtRow> rows;
    rows.reserve(typed.size());
    for (const TTypedRow& row : typed) {
        rows.push_back({"", ParseExactDecimal(row.Balance), ParseExactDecimal(row.Rate)});
    }
    return rows;
}

// An offer and the figures it must give, in cents; BreakEven is the rate's text, nullptr for
// none.
struct TOfferCase {
    const char* Name;
    std::vector<TTypedRow> Rows;
    const char* OfferRate;
    int OfferYears;
    long OfferPayment;
    long OfferInterest;
    long KeepPayment;
    long KeepInterest;
    long Saving;
    const char* BreakEven;
};

void PrintTo(const TOfferCase& c, std::ostream* os) {
    *os << c.Name;
}

class OfferTable : public testing::TestWithParam<TOfferCase> {};

TEST_P(OfferTable, GivesTheStatedFigures) {
    const TOfferCase& c = GetParam();
    const TOfferComparison offer =
        CompareOffer(Rows(c.Rows), ParseExactDecimal(c.OfferRate), c.OfferYears);
    EXPECT_EQ(offer.OfferPaymentCents, c.OfferPayment);
    EXPECT_EQ(offer.OfferInterestCents, c.OfferInterest);
    EXPECT_EQ(offer.KeepPaymentCents, c.KeepPayment);
    EXPECT_EQ(offer.KeepInterestCents, c.KeepInterest);
    EXPECT_EQ(offer.SavingCents, c.Saving);
    if (c.BreakEven == nullptr) {
        EXPECT_FALSE(offer.BreakEvenRate.has_value());
    } else {
        ASSERT_TRUE(offer.BreakEvenRate.has_value());
        EXPECT_EQ(*offer.BreakEvenRate, ParseExactDecimal(c.BreakEven));
    }
}

// The payments of one loan are published worked examples of the level-payment formula:
// 10,000 over 5 years at 4 %: 184.17 a month, 1,050.20 of interest (mathondemand.com, "Monthly
// loan payment on a $10,000 loan for 5 years with a 4% interest rate"); at 6 %: 193.33 and
// 1,599.80 (qammunity.org/18996793); 20,000 over 6 years at 5 %: 322.10 and 3,191.20
// (mathondemand.com/?p=150255). The break-even rates were worked out apart from this program,
// in exact fractions.
const TOfferCase OfferCases[] = {
    {"LowerRateSaves", {{"10000", "6"}}, "4", 5, 18417, 105020, 19333, 159980, 54960, "5.999"},
    {"SameRateSavesNothing", {{"20000", "5"}}, "5", 6, 32210, 319120, 32210, 319120, 0, "4.999"},
    {"NoInterestToSave", {{"1200", "0"}}, "0", 5, 2000, 0, 2000, 0, 0, nullptr},
    {"CardsAtALowerRate",
     {{"5000", "18.99"}, {"3000", "24.99"}},
     "11.5",
     3,
     26381,
     149716,
     30251,
     289036,
     139320,
     "21.268"},
    {"CardsAboveTheBreakEven",
     {{"5000", "18.99"}, {"3000", "24.99"}},
     "24",
     3,
     31386,
     329896,
     30251,
     289036,
     -40860,
     "21.268"},
};

INSTANTIATE_TEST_SUITE_P(Cases, OfferTable, testing::ValuesIn(OfferCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// On any debts the break-even rate saves and a thousandth above it does not, whatever the
// offered rate it was found with.
TEST(OfferProperties, TheBreakEvenRateIsTheLastThatSaves) {
    TRandom random(20260701);
    std::uniform_int_distribution<int> years(1, 30);
    for (int portfolio = 0; portfolio < 60; ++portfolio) {
        const std::vector<TExactDebtRow> rows = ExactRows(RandomPortfolio(random, false));
        const int term = years(random);
        const TOfferComparison offer = CompareOffer(rows, mpq_class(5), term);
        if (!offer.BreakEvenRate) {
            EXPECT_LE(CompareOffer(rows, mpq_class(0), term).SavingCents, 0) << portfolio;
            continue;
        }
        const mpq_class& rate = *offer.BreakEvenRate;
        EXPECT_GT(CompareOffer(rows, rate, term).SavingCents, 0) << portfolio;
        EXPECT_LE(CompareOffer(rows, rate + mpq_class(1, 1000), term).SavingCents, 0) << portfolio;
        EXPECT_EQ(CompareOffer(rows, rate, term).BreakEvenRate, offer.BreakEvenRate);
    }
}

struct TOfferRefusal {
    const char* Name;
    std::vector<TTypedRow> Rows;
    const char* OfferRate;
    int OfferYears;
};

void PrintTo(const TOfferRefusal& c, std::ostream* os) {
    *os << c.Name;
}

class OfferRefusal : public testing::TestWithParam<TOfferRefusal> {};

TEST_P(OfferRefusal, GivesAMessageNeverAFigure) {
    const TOfferRefusal& c = GetParam();
    EXPECT_THROW(CompareOffer(Rows(c.Rows), ParseExactDecimal(c.OfferRate), c.OfferYears),
                 EFinanceError);
}

const TOfferRefusal OfferRefusals[] = {
    {"NoRows", {}, "5", 5},
    {"ZeroBalance", {{"1000", "5"}, {"0", "6"}}, "5", 5},
    {"NegativeRate", {{"1000", "5"}}, "-0.001", 5},
    {"NoYears", {{"1000", "5"}}, "5", 0},
    {"PastTheLongestTerm", {{"1000", "5"}}, "5", 51},
};

INSTANTIATE_TEST_SUITE_P(Cases, OfferRefusal, testing::ValuesIn(OfferRefusals),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(OfferTerm, FiftyYearsIsTheLongest) {
    EXPECT_EQ(CompareOffer(Rows({{"1000", "5"}}), mpq_class(5), 50).OfferYears, 50);
}

} // namespace
} // namespace velmora
