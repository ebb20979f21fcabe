// SPDX-License-Identifier: MIT
#include "finance/CalendarDate.h"

#include "finance/ConsolidationRules.h"
#include "finance/ExactDecimal.h"
#include "finance/FinanceError.h"
#include "finance/RepaymentTerm.h"

#include <gtest/gtest.h>
#include <limits>

namespace velmora {
namespace {

TEST(CalendarDate, ReadsAndWritesRealDays) {
    for (const char* text : {"2020-01-01", "2013-06-30", "2000-02-29", "0001-12-31"}) {
        EXPECT_EQ(FormatIsoDate(ParseIsoDate(text)), text);
    }
}

TEST(CalendarDate, RefusesWhatIsNoDay) {
    for (const char* text :
         {"", "2020-1-1", "2020/01/01", "2020-13-01", "2020-00-10", "2019-02-29", "1900-02-29",
          "2020-04-31", "0000-01-01", "2020-01-01x", "20a0-01-01", "+020-01-01"}) {
        EXPECT_THROW(ParseIsoDate(text), EFinanceError) << text;
    }
}

struct TPlanMonthCase {
    const char* Start;
    int Month;
    const char* Expected;
};

TEST(CalendarMonth, CountsAPlansMonthsOnTheCalendar) {
    const TPlanMonthCase cases[] = {
        {"2027-02", 1, "2027-02"},    {"2027-02", 2, "2027-03"},    {"2027-11", 2, "2027-12"},
        {"2027-12", 2, "2028-01"},    {"2027-01", 12, "2027-12"},   {"2027-01", 13, "2028-01"},
        {"2027-12", 13, "2028-12"},   {"2027-12", 14, "2029-01"},   {"2027-02", 470, "2066-03"},
        {"2027-02", 1200, "2127-01"}, {"2027-01", 1200, "2126-12"}, {"0001-01", 1, "0001-01"},
        {"9999-01", 12, "9999-12"},
    };
    for (const TPlanMonthCase& c : cases) {
        EXPECT_EQ(FormatIsoMonth(PlanMonth(ParseIsoMonth(c.Start), c.Month)), c.Expected)
            << c.Start << " + " << c.Month;
    }
}

TEST(CalendarMonth, EveryMonthOfALongPlanFollowsTheOneBefore) {
    const TCalendarMonth start{2026, 7};
    TCalendarMonth previous = start;
    for (int n = 2; n <= 1200; ++n) {
        const TCalendarMonth month = PlanMonth(start, n);
        const bool newYear = previous.Month == 12;
        EXPECT_EQ(month.Year, previous.Year + (newYear ? 1 : 0)) << n;
        EXPECT_EQ(month.Month, newYear ? 1 : previous.Month + 1) << n;
        previous = month;
    }
    EXPECT_EQ(previous, (TCalendarMonth{2126, 6}));
}

TEST(CalendarMonth, StartsTheMonthAfterTheDate) {
    EXPECT_EQ(MonthAfter({2027, 1, 5}), (TCalendarMonth{2027, 2}));
    EXPECT_EQ(MonthAfter({2027, 1, 31}), (TCalendarMonth{2027, 2}));
    EXPECT_EQ(MonthAfter({2026, 12, 1}), (TCalendarMonth{2027, 1}));
    EXPECT_EQ(MonthAfter({2026, 12, 31}), (TCalendarMonth{2027, 1}));
    EXPECT_THROW(MonthAfter({9999, 12, 1}), EFinanceError);
}

TEST(CalendarMonth, RefusesWhatIsNoMonthOrLiesPastTheCalendar) {
    for (const char* text : {"", "2027", "2027-1", "2027/01", "2027-13", "2027-00", "0000-05",
                             "2027-01-01", "20a7-01", "+027-01", "2027-1a"}) {
        EXPECT_THROW(ParseIsoMonth(text), EFinanceError) << text;
    }
    for (const char* text : {"2027-01", "0001-12", "9999-12"}) {
        EXPECT_EQ(FormatIsoMonth(ParseIsoMonth(text)), text);
    }
    EXPECT_THROW(PlanMonth({9999, 12}, 2), EFinanceError);
    EXPECT_THROW(PlanMonth({2027, 1}, 0), EFinanceError);
    EXPECT_THROW(PlanMonth({2027, 1}, -5), EFinanceError);
    EXPECT_THROW(PlanMonth({2027, 1}, std::numeric_limits<int>::max()), EFinanceError);
}

struct TRuleCase {
    const char* Date;
    const char* Cap; // "" for none
};

TEST(ConsolidationRules, OneRuleForEachDateFromTheFirst) {
    const TRuleCase cases[] = {
        {"1998-10-01", "8.25"}, {"2013-06-30", "8.25"}, {"2013-07-01", ""}, {"2030-01-01", ""}};
    for (const TRuleCase& c : cases) {
        EXPECT_EQ(ConsolidationRuleOn(ParseIsoDate(c.Date)).CapPercent, c.Cap) << c.Date;
    }
    EXPECT_THROW(ConsolidationRuleOn(ParseIsoDate("1998-09-30")), EFinanceError);
}

TEST(ConsolidationRules, RangesFollowEachOtherWithoutGapOrOverlap) {
    const auto rules = ConsolidationRules();
    ASSERT_FALSE(rules.empty());
    for (std::size_t n = 0; n < rules.size(); ++n) {
        EXPECT_LE(rules[n].From, rules[n].Until);
        EXPECT_FALSE(rules[n].Source.empty());
        if (n > 0) {
            // The day after the previous rule's last day: the first of a month here.
            EXPECT_LT(rules[n - 1].Until, rules[n].From);
            EXPECT_EQ(rules[n].From.Day, 1);
            EXPECT_EQ(ConsolidationRuleOn(rules[n - 1].Until).Name, rules[n - 1].Name);
        }
    }
}

struct TTermCase {
    const char* Total;
    int Years;
};

TEST(RepaymentTerm, StandardTermsByTotalOwedUntilTheRulesChanged) {
    const TTermCase cases[] = {{"0.01", 10},  {"7499.99", 10},  {"7500", 12},  {"9999.99", 12},
                               {"10000", 15}, {"19999.99", 15}, {"20000", 20}, {"39999.99", 20},
                               {"40000", 25}, {"59999.99", 25}, {"60000", 30}, {"1000000", 30}};
    const TCalendarDate dayAfter{2026, 7, 1};
    for (const TTermCase& c : cases) {
        const mpq_class total = ParseExactDecimal(c.Total);
        const TRepaymentTerm standard = RepaymentTermFor(total, StandardTermsUntil, std::nullopt);
        EXPECT_EQ(standard.Years, c.Years) << c.Total;
        EXPECT_EQ(standard.Basis, TTermBasis::StandardTerm);
        EXPECT_EQ(StandardTermYears(total), c.Years) << c.Total;

        // The day after, the tiered plan's terms apply (RepaymentTermTest holds its table).
        const TRepaymentTerm later = RepaymentTermFor(total, dayAfter, std::nullopt);
        EXPECT_EQ(later.Basis, TTermBasis::StandardTerm);
        EXPECT_NE(later.Rule, standard.Rule) << c.Total;

        for (const TCalendarDate date : {StandardTermsUntil, dayAfter}) {
            const TRepaymentTerm asked = RepaymentTermFor(total, date, 7);
            EXPECT_EQ(asked.Years, 7);
            EXPECT_EQ(asked.Basis, TTermBasis::Requested);
        }
    }
}

TEST(RepaymentTerm, RefusesATermOutOfRange) {
    const mpq_class total = ParseExactDecimal("1000");
    for (const int years : {0, -1, LongestTermYears + 1}) {
        EXPECT_THROW(RepaymentTermFor(total, StandardTermsUntil, years), EFinanceError) << years;
    }
    EXPECT_EQ(RepaymentTermFor(total, StandardTermsUntil, LongestTermYears).Years,
              LongestTermYears);
}

} // namespace
} // namespace velmora
