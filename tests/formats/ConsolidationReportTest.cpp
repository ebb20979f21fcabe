// SPDX-License-Identifier: MIT
#include "formats/ConsolidationReport.h"

#include "core/RegionalSettings.h"
#include "finance/ExactDecimal.h"
#include "formats/OfferReport.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

const TNumberFormat UnitedStatesNumbers = PersonNumberFormat(UnitedStatesSettings());

constexpr std::string_view IndebtednessRule =
    "(terms by total education loan indebtedness: under 7,500: 10 years; under 10,000: 12; "
    "under 20,000: 15; under 40,000: 20; under 60,000: 25; else 30)";
constexpr std::string_view TieredRule =
    "(tiered standard repayment plan for loans made on or after 2026-07-01: under 25,000: 10 "
    "years; under 50,000: 15; under 100,000: 20; else 25)";

// One debt consolidated on a date, and the lines of the report: whole lines it must hold,
// and beginnings of lines it must not.
struct TReportCase {
    const char* Name;
    const char* Balance;
    const char* Rate;
    TCalendarDate Date;
    std::optional<int> Years;
    const char* OtherEligible;
    std::vector<std::string> Lines;
    std::vector<std::string> Absent;
};

void PrintTo(const TReportCase& c, std::ostream* os) {
    *os << c.Name;
}

std::string Join(std::string_view a, std::string_view b) {
    return std::string(a) + std::string(b);
}

class ConsolidationReportTable : public testing::TestWithParam<TReportCase> {};

TEST_P(ConsolidationReportTable, PrintsTheStatedLines) {
    const TReportCase& c = GetParam();
    const std::vector<TExactDebtRow> rows{
        {"", ParseExactDecimal(c.Balance), ParseExactDecimal(c.Rate)}};
    const std::string text = RenderConsolidationText(
        Consolidate(rows, c.Date, c.Years, ParseExactDecimal(c.OtherEligible)), "",
        UnitedStatesNumbers);
    // Whose loans these are comes first, then the answer.
    EXPECT_EQ(text.substr(0, ConsolidationScope.size() + 1), Join(ConsolidationScope, "\n"));
    EXPECT_EQ(text.find("Consolidation rate on "), ConsolidationScope.size() + 1) << text;
    for (const std::string& line : c.Lines) {
        EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos)
            << "missing line \"" << line << "\" in:\n"
            << text;
    }
    for (const std::string& start : c.Absent) {
        EXPECT_EQ(text.find("\n" + start), std::string::npos) << "a line \"" << start << "…\" in:\n"
                                                              << text;
    }
}

// The floor: 34 CFR 685.208(b)(3), "at least $50 per month, except that a borrower's final
// payment may be less than $50". 1,000 at 5 % over 120 months: a level payment of 10.61; at
// 50.00 a month 20 payments and a 21st of 46.31 (each month's interest balance x 5 / 1200 on
// the cents). The term's amount counted: the archived Direct Loan FAQ "How does Total
// Education Indebtedness effect the repayment term of my Direct Consolidation Loan?": 8,500
// consolidated + 8,500 of other eligible loans allowed = 17,000, 15 years; 26,000 + 13,000 =
// 39,000, 20 years. The tiered bands: Public Law 119-21 (2025), section 82001, as financial aid
// offices publish them (less than $25,000: 10 years; $25,000 to $49,999: 15).
const TReportCase ReportCases[] = {
    {"FloorRaisesASmallPayment",
     "1000",
     "5",
     {2020, 1, 1},
     std::nullopt,
     "0",
     {"Monthly payment: 50.00 a month, the standard plan's least payment (the level payment over "
      "120 months would be 10.61); 21 payments, the last 46.31",
      "Interest over the term: 46.31"},
     {}},
    {"FloorACentAboveTheLevelPayment",
     "5998.80",
     "0",
     {2020, 1, 1},
     std::nullopt,
     "0",
     {"Monthly payment: 50.00 a month, the standard plan's least payment (the level payment over "
      "120 months would be 49.99); 120 payments, the last 48.80",
      "Interest over the term: 0.00"},
     {}},
    {"LevelPaymentOnTheFloor",
     "6000",
     "0",
     {2020, 1, 1},
     std::nullopt,
     "0",
     {"Monthly payment: 50.00 a month, 120 payments"},
     {}},
    {"NoFloorUnderTheTieredPlan",
     "1000",
     "5",
     {2026, 7, 1},
     std::nullopt,
     "0",
     {"Monthly payment: 10.61 a month, 120 payments", "Interest over the term: 273.20"},
     {}},
    {"NoFloorForATermAskedFor",
     "1000",
     "5",
     {2020, 1, 1},
     10,
     "0",
     {"Monthly payment: 10.61 a month, 120 payments", "Term: 10 years, as asked"},
     {"Term rule: "}},
    {"OldRuleOnItsLastDay",
     "25000",
     "5",
     {2026, 6, 30},
     std::nullopt,
     "0",
     {Join("Term: 20 years, the standard term for 25,000.00 counted ", IndebtednessRule)},
     {"Term rule: Public Law 119-21"}},
    {"TieredPlanOnItsFirstDay",
     "25000",
     "5",
     {2026, 7, 1},
     std::nullopt,
     "0",
     {Join("Term: 15 years, the standard term for 25,000.00 counted ", TieredRule)},
     {"Term rule: Direct Consolidation"}},
    {"TieredPlanACentBelowItsBand",
     "24999.99",
     "5",
     {2026, 7, 1},
     std::nullopt,
     "0",
     {Join("Term: 10 years, the standard term for 24,999.99 counted ", TieredRule)},
     {}},
    {"OtherLoansCountUpToTheAmountConsolidated",
     "8500",
     "5",
     {2020, 1, 1},
     std::nullopt,
     "30500",
     {Join("Term: 15 years, the standard term for 17,000.00 counted ", IndebtednessRule),
      "Counted for the term: 17,000.00 (8,500.00 consolidated and 8,500.00 of 30,500.00 other "
      "eligible loans, counted up to the amount consolidated)"},
     {}},
    {"OtherLoansBelowTheAmountConsolidatedCountWhole",
     "26000",
     "5",
     {2020, 1, 1},
     std::nullopt,
     "13000",
     {Join("Term: 20 years, the standard term for 39,000.00 counted ", IndebtednessRule),
      "Counted for the term: 39,000.00 (26,000.00 consolidated and 13,000.00 of 13,000.00 other "
      "eligible loans, counted up to the amount consolidated)"},
     {}},
    {"OtherLoansDoNotCountUnderTheTieredPlan",
     "8500",
     "5",
     {2026, 7, 1},
     std::nullopt,
     "30500",
     {Join("Term: 10 years, the standard term for 8,500.00 counted ", TieredRule),
      "Other eligible loans (30,500.00) do not count under this rule: the term follows the "
      "amount consolidated"},
     {"Counted for the term"}},
    {"OtherLoansDoNotCountForATermAskedFor",
     "8500",
     "5",
     {2020, 1, 1},
     12,
     "30500",
     {"Term: 12 years, as asked",
      "Other eligible loans (30,500.00) do not count: the term is the one asked for"},
     {"Counted for the term"}},
    {"NoOtherLoansNoLineAboutThem",
     "8500",
     "5",
     {2020, 1, 1},
     std::nullopt,
     "0",
     {Join("Term: 12 years, the standard term for 8,500.00 counted ", IndebtednessRule)},
     {"Counted for the term", "Other eligible loans"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConsolidationReportTable, testing::ValuesIn(ReportCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The rule's source is printed with the term it gave.
TEST(ConsolidationReport, NamesTheTermRulesSource) {
    const std::vector<TExactDebtRow> rows{{"", ParseExactDecimal("25000"), mpq_class(5)}};
    for (const TCalendarDate date : {TCalendarDate{2026, 6, 30}, TCalendarDate{2026, 7, 1}}) {
        const TConsolidation c = Consolidate(rows, date, std::nullopt);
        const std::string text = RenderConsolidationText(c, "", UnitedStatesNumbers);
        EXPECT_NE(text.find("\nTerm rule: " + std::string(c.Term.Rule->Source) + "\n"),
                  std::string::npos)
            << text;
    }
}

struct TOfferReportCase {
    const char* Name;
    const char* OfferRate;
    int OfferYears;
    std::vector<std::string> Lines;
};

void PrintTo(const TOfferReportCase& c, std::ostream* os) {
    *os << c.Name;
}

class OfferReportTable : public testing::TestWithParam<TOfferReportCase> {};

// Two credit cards averaging 21.24 %: 5,000 at 18.99 % and 3,000 at 24.99 %.
TEST_P(OfferReportTable, LeadsWithWhatTheOfferSavesOrCosts) {
    const TOfferReportCase& c = GetParam();
    const std::vector<TExactDebtRow> rows{
        {"", ParseExactDecimal("5000"), ParseExactDecimal("18.99")},
        {"", ParseExactDecimal("3000"), ParseExactDecimal("24.99")}};
    const std::string text = RenderOfferText(
        CompareOffer(rows, ParseExactDecimal(c.OfferRate), c.OfferYears), "", UnitedStatesNumbers);
    const std::size_t firstLine = text.find('\n');
    ASSERT_NE(firstLine, std::string::npos);
    EXPECT_NE(text.substr(0, firstLine).find("no federal rule"), std::string::npos) << text;
    EXPECT_EQ(text.substr(firstLine + 1, c.Lines.front().size() + 1), c.Lines.front() + "\n")
        << text;
    for (const std::string& line : c.Lines) {
        EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos)
            << "missing line \"" << line << "\" in:\n"
            << text;
    }
}

const TOfferReportCase OfferReportCases[] = {
    {"Saves",
     "11.5",
     3,
     {"At 11.5 % over 3 years the offer saves 1,393.20 of interest.",
      Join("Break-even rate: over 3 years an offer saves interest at 21.268 % or less, ",
           "not at 21.269 % or more"),
      "Monthly payment: 263.81 a month with the offer, 302.51 keeping the debts, 36 payments",
      "Interest over the term: 1,497.16 with the offer, 2,890.36 keeping the debts",
      "Annual interest: 1,699.20 before, 920.00 after, -779.20 a year"}},
    {"Costs",
     "24",
     3,
     {"At 24 % over 3 years the offer costs 408.60 more interest.",
      "Annual interest: 1,699.20 before, 1,920.00 after, +220.80 a year"}},
    // A cent a month below keeping the debts (302.50 against 302.51), then none.
    {"OnTheBreakEvenStillSaves",
     "21.268",
     3,
     {"At 21.268 % over 3 years the offer saves 0.36 of interest."}},
    {"AThousandthAboveSavesNothing",
     "21.269",
     3,
     {"At 21.269 % over 3 years the offer saves no interest.",
      "Monthly payment: 302.51 a month with the offer, 302.51 keeping the debts, 36 payments"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, OfferReportTable, testing::ValuesIn(OfferReportCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
