// SPDX-License-Identifier: MIT
#include "finance/StandardPayment.h"

#include "RandomDebts.h"
#include "RationalReference.h"
#include "finance/Consolidation.h"
#include "finance/ExactDecimal.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora {
namespace {

struct TRepaymentCase {
    const char* Name;
    const char* Principal;
    const char* Rate;
    long PaymentCents;
    int Payments;
    long FinalPaymentCents;
    long InterestCents;
};

void PrintTo(const TRepaymentCase& c, std::ostream* os) {
    *os << c.Name;
}

class RepaymentTable : public testing::TestWithParam<TRepaymentCase> {};

TEST_P(RepaymentTable, CountsThePaymentsAndTheLastOne) {
    const TRepaymentCase& c = GetParam();
    const TPaymentCount count = PaymentsToRepay(ParseExactDecimal(c.Principal),
                                                ParseExactDecimal(c.Rate), c.PaymentCents, 1200);
    EXPECT_EQ(count.Payments, c.Payments);
    EXPECT_EQ(count.FinalPaymentCents, c.FinalPaymentCents);
    EXPECT_EQ(count.InterestCents, c.InterestCents);
}

const TRepaymentCase RepaymentCases[] = {
    // Southern Utah University, Loan Collection, repayment schedule at 5 % fixed with a $40
    // minimum: $1,000 borrowed, 27 monthly payments of $40.00, total interest $58.24.
    {"PublishedScheduleAtFivePercent", "1000", "5", 4000, 27, 1824, 5824},
    // By hand: 101.00, paid 50 → 51.00; 51.51, paid 50 → 1.51; 1.5151 → 1.53, the last.
    {"ThreeMonthsByHand", "100", "12", 5000, 3, 153, 153},
    {"ZeroRateWholePayments", "1200", "0", 5000, 24, 5000, 0},
    {"ZeroRateSmallerLastPayment", "1010", "0", 5000, 21, 1000, 0},
    {"OnePaymentClearsIt", "49.99", "0", 5000, 1, 4999, 0},
    {"OneCentOverTakesASecond", "50.01", "0", 5000, 2, 1, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, RepaymentTable, testing::ValuesIn(RepaymentCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(RepaymentProperties, AgreesWithTheIntegerReference) {
    TRandom random(2026);
    int compared = 0;
    for (int n = 0; n < 3000; ++n) {
        // 0.01 to 20,000.00 typed with 0 to 2 decimals.
        const auto decimals = static_cast<int>(random() % 3);
        const std::int64_t unit = decimals == 2 ? 1 : (decimals == 1 ? 10 : 100);
        const auto cents = static_cast<std::int64_t>(1 + random() % 2000000);
        const std::string principal =
            DecimalText(std::max<std::int64_t>(1, cents / unit), decimals);
        const auto rateDecimals = static_cast<int>(random() % 4);
        std::int64_t rateScale = 1;
        for (int k = 0; k < rateDecimals; ++k) {
            rateScale *= 10;
        }
        const std::string rate = DecimalText(
            static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(25 * rateScale + 1)),
            rateDecimals);
        const TStandardPayment payment = StandardPlanPayment(
            ParseExactDecimal(principal), ParseExactDecimal(rate), 120, mpz_class(5000));
        SCOPED_TRACE(testing::Message() << principal << " at " << rate << " %");
        if (!payment.FloorApplied) {
            EXPECT_EQ(payment.Payments, 120);
            EXPECT_GE(payment.PaymentCents, 5000);
            continue;
        }
        ++compared;
        const reference::TReferenceRepayment expected =
            reference::ReferenceRepayment(principal, rate, 5000);
        EXPECT_EQ(payment.Payments, expected.Payments);
        EXPECT_EQ(payment.FinalPaymentCents.get_str(), expected.FinalPaymentCents);
        EXPECT_EQ(payment.InterestCents.get_str(), expected.InterestCents);
        EXPECT_LE(payment.Payments, 120);
        EXPECT_LE(payment.FinalPaymentCents, payment.PaymentCents);
        EXPECT_GT(payment.FinalPaymentCents, 0);
    }
    // Amounts up to 20,000 over ten years: the floor binds below about 4,700.
    EXPECT_GT(compared, 300);
}

struct TFloorCase {
    const char* Name;
    const char* Date;
    const char* Balance;
    const char* Rate;
    std::optional<int> Years;
    bool FloorApplied;
    long LevelCents;
    long PaymentCents;
    int Payments;
    long FinalPaymentCents;
};

void PrintTo(const TFloorCase& c, std::ostream* os) {
    *os << c.Name;
}

class ConsolidationFloor : public testing::TestWithParam<TFloorCase> {};

TEST_P(ConsolidationFloor, AppliesTheStandardPlansFloorOnlyWhereItsRuleSetsOne) {
    const TFloorCase& c = GetParam();
    const std::vector<TExactDebtRow> rows = {
        {"", ParseExactDecimal(c.Balance), ParseExactDecimal(c.Rate)}};
    const TConsolidation result = Consolidate(rows, ParseIsoDate(c.Date), c.Years);
    EXPECT_EQ(result.Payment.FloorApplied, c.FloorApplied);
    EXPECT_EQ(result.Payment.LevelCents, c.LevelCents);
    EXPECT_EQ(result.MonthlyPaymentCents, c.LevelCents);
    EXPECT_EQ(result.Payment.PaymentCents, c.PaymentCents);
    EXPECT_EQ(result.Payment.Payments, c.Payments);
    EXPECT_EQ(result.Payment.FinalPaymentCents, c.FinalPaymentCents);
}

// 1,000 at 5 % over ten years levels at 10.61 a month; at the $50 floor 20 payments of 50.00
// and a 21st of 46.31 repay it. The level payment of 5,000 at 0 % over 120 months is 41.67.
const TFloorCase FloorCases[] = {
    {"BelowTheFloor", "2020-01-01", "1000", "5", std::nullopt, true, 1061, 5000, 21, 4631},
    {"LastDayOfTheFloor", "2026-06-30", "1000", "5", std::nullopt, true, 1061, 5000, 21, 4631},
    {"TieredPlanSetsNoFloor", "2026-07-01", "1000", "5", std::nullopt, false, 1061, 1061, 120,
     1061},
    {"AskedTermHasNoFloor", "2020-01-01", "1000", "5", 10, false, 1061, 1061, 120, 1061},
    {"JustBelowTheFloor", "2020-01-01", "5000", "0", std::nullopt, true, 4167, 5000, 100, 5000},
    {"ExactlyOnTheFloor", "2020-01-01", "6000", "0", std::nullopt, false, 5000, 5000, 120, 5000},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConsolidationFloor, testing::ValuesIn(FloorCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(ConsolidationFloor, InterestAtTheFloorIsWhatThePaymentsPayAboveTheTotal) {
    const TConsolidation result = Consolidate(
        std::vector<TExactDebtRow>{{"", mpq_class(1000), mpq_class(5)}}, {2020, 1, 1}, {});
    const TStandardPayment& payment = result.Payment;
    EXPECT_EQ(payment.InterestCents,
              payment.PaymentCents * (payment.Payments - 1) + payment.FinalPaymentCents - 100000);
    // The level payment's own figure stays: 120 × 10.61 − 1,000.
    EXPECT_EQ(result.TermInterestCents, 1061 * 120 - 100000);
}

} // namespace
} // namespace velmora
