// SPDX-License-Identifier: MIT
#include "finance/RepaymentTerm.h"

#include "finance/CalendarDate.h"
#include "finance/Consolidation.h"
#include "finance/ExactDecimal.h"
#include "finance/FinanceError.h"
#include "finance/RepaymentTermRules.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace velmora {
namespace {

struct TTermCase {
    const char* Name;
    const char* Date;
    const char* Consolidated;
    const char* OtherEligible;
    const char* Counted;
    int Years;
};

void PrintTo(const TTermCase& c, std::ostream* os) {
    *os << c.Name;
}

class StandardTermTable : public testing::TestWithParam<TTermCase> {};

TEST_P(StandardTermTable, CountsTheAmountAndGivesItsTerm) {
    const TTermCase& c = GetParam();
    const TRepaymentTerm term =
        RepaymentTermFor(ParseExactDecimal(c.Consolidated), ParseIsoDate(c.Date), std::nullopt,
                         ParseExactDecimal(c.OtherEligible));
    EXPECT_EQ(term.Years, c.Years);
    EXPECT_EQ(term.Basis, TTermBasis::StandardTerm);
    EXPECT_EQ(term.Counted, ParseExactDecimal(c.Counted));
    ASSERT_NE(term.Rule, nullptr);
    EXPECT_FALSE(term.Rule->Source.empty());
}

// Tiered bands: less than $25,000: 10 years; $25,000 to $49,999: 15; $50,000 to $99,999: 20;
// $100,000 or more: 25, for loans made on or after July 1, 2026 (Public Law 119-21, section
// 82001, as universities' financial aid offices publish the bands). Terms by total education
// indebtedness, other loans counted up to the amount consolidated: the archived Direct Loan
// FAQ "How does Total Education Indebtedness effect the repayment term of my Direct
// Consolidation Loan?" (2009), examples 1 and 2.
const TTermCase TermCases[] = {
    {"TieredSmallest", "2026-07-01", "0.01", "0", "0.01", 10},
    {"TieredBelow25000", "2026-07-01", "24999.99", "0", "24999.99", 10},
    {"Tiered25000", "2026-07-01", "25000", "0", "25000", 15},
    {"TieredBelow50000", "2026-07-01", "49999.99", "0", "49999.99", 15},
    {"Tiered50000", "2026-07-01", "50000", "0", "50000", 20},
    {"TieredBelow100000", "2026-07-01", "99999.99", "0", "99999.99", 20},
    {"Tiered100000", "2026-07-01", "100000", "0", "100000", 25},
    {"TieredMillion", "2040-01-01", "1000000", "0", "1000000", 25},
    {"TieredLastDay", "9999-12-31", "60000", "0", "60000", 20},
    // The same totals the day before: the indebtedness bands.
    {"LastOldDayBelow25000", "2026-06-30", "24999.99", "0", "24999.99", 20},
    {"LastOldDay25000", "2026-06-30", "25000", "0", "25000", 20},
    {"LastOldDay50000", "2026-06-30", "50000", "0", "50000", 25},
    {"LastOldDay100000", "2026-06-30", "100000", "0", "100000", 30},
    {"FirstOldDay", "1998-10-01", "7499.99", "0", "7499.99", 10},
    {"FaqExampleOne", "2009-05-07", "8500", "30500", "17000", 15},
    {"FaqExampleTwo", "2009-05-07", "26000", "13000", "39000", 20},
    {"OtherLoansExactlyTheAmount", "2020-01-01", "5000", "5000", "10000", 15},
    {"OtherLoansJustBelowTheAmount", "2020-01-01", "5000", "4999.99", "9999.99", 12},
    // The tiered plan's amount is taken as the amount consolidated alone.
    {"TieredLeavesOtherLoansOut", "2026-07-01", "8500", "30500", "8500", 10},
};

INSTANTIATE_TEST_SUITE_P(Cases, StandardTermTable, testing::ValuesIn(TermCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(RepaymentTermRules, RangesFollowEachOtherWithoutGapOrOverlap) {
    const auto rules = RepaymentTermRules();
    ASSERT_FALSE(rules.empty());
    for (std::size_t n = 0; n < rules.size(); ++n) {
        EXPECT_LE(rules[n].From, rules[n].Until);
        EXPECT_FALSE(rules[n].Source.empty());
        EXPECT_FALSE(rules[n].Steps.empty());
        for (std::size_t k = 1; k < rules[n].Steps.size(); ++k) {
            EXPECT_LT(ParseExactDecimal(rules[n].Steps[k - 1].Below),
                      ParseExactDecimal(rules[n].Steps[k].Below));
        }
        if (n > 0) {
            EXPECT_LT(rules[n - 1].Until, rules[n].From);
            EXPECT_EQ(rules[n].From.Day, 1);
            EXPECT_EQ(&RepaymentTermRuleOn(rules[n - 1].Until), &rules[n - 1]);
            EXPECT_EQ(&RepaymentTermRuleOn(rules[n].From), &rules[n]);
        }
    }
    EXPECT_EQ(rules.back().Until, (TCalendarDate{9999, 12, 31}));
}

TEST(RepaymentTermRules, LoansMadeFromTheFirstOfJuly2026GetTheTieredPlan) {
    // "made on or after July 1, 2026": that day is the first of the new plan.
    EXPECT_EQ(RepaymentTermRuleOn({2026, 7, 1}).From, (TCalendarDate{2026, 7, 1}));
    EXPECT_EQ(RepaymentTermRuleOn({2026, 6, 30}).Until, StandardTermsUntil);
    EXPECT_EQ(RepaymentTermRuleOn({2026, 7, 1}).PaymentFloor, "");
    EXPECT_EQ(RepaymentTermRuleOn({2026, 6, 30}).PaymentFloor, "50");
}

TEST(RepaymentTermRules, RefusesDatesBeforeTheFirstAndNegativeOtherLoans) {
    EXPECT_THROW(RepaymentTermRuleOn({1998, 9, 30}), EFinanceError);
    EXPECT_THROW(RepaymentTermFor(mpq_class(1000), {1998, 9, 30}, std::nullopt), EFinanceError);
    // A term asked for needs no rule.
    const TRepaymentTerm asked = RepaymentTermFor(mpq_class(1000), {1998, 9, 30}, 5);
    EXPECT_EQ(asked.Years, 5);
    EXPECT_EQ(asked.Rule, nullptr);
    EXPECT_THROW(RepaymentTermFor(mpq_class(1000), {2020, 1, 1}, std::nullopt, mpq_class(-1, 100)),
                 EFinanceError);
    EXPECT_THROW(Consolidate(std::vector<TExactDebtRow>{{"", mpq_class(1000), mpq_class(5)}},
                             {2020, 1, 1}, std::nullopt, mpq_class(-1)),
                 EFinanceError);
}

TEST(ConsolidationTerm, OtherEligibleLoansLengthenTheTermAndKeepTheRate) {
    const std::vector<TExactDebtRow> rows = {{"", mpq_class(8500), mpq_class(5)}};
    const TConsolidation alone = Consolidate(rows, {2009, 5, 7}, std::nullopt);
    const TConsolidation counted = Consolidate(rows, {2009, 5, 7}, std::nullopt, mpq_class(30500));
    EXPECT_EQ(alone.Term.Years, 12);
    EXPECT_EQ(counted.Term.Years, 15);
    EXPECT_EQ(counted.OtherEligible, 30500);
    EXPECT_EQ(counted.Total, alone.Total);
    EXPECT_EQ(counted.Rate, alone.Rate);
    EXPECT_LT(counted.MonthlyPaymentCents, alone.MonthlyPaymentCents);
}

} // namespace
} // namespace velmora
