// SPDX-License-Identifier: MIT
#include "formats/PayoffReport.h"

#include "finance/ExactDecimal.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

// Month 1 of every plan here.
constexpr TCalendarMonth PlanStart{2027, 1};

TPayoffLedger TwoDebts() {
    return PreparePayoffLedger(
        std::vector<TPayoffDebt>{{"Card, \"gold\"", ParseExactDecimal("300"),
                                  ParseExactDecimal("12"), ParseExactDecimal("50")},
                                 {"Car\nloan\\ü", ParseExactDecimal("200"), ParseExactDecimal("0"),
                                  ParseExactDecimal("25")}});
}

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(PayoffCsv, OneQuotedRowPerDebtAndMonth) {
    const TPayoffLedger ledger = TwoDebts();
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, 10000, TPayoffOrder::Avalanche);
    const std::string csv = RenderPayoffCsv(ledger, analysis, PlanStart);
    // Month 1: 300 + 3.00 interest; 50 minimum, 25 minimum, 25 more to the 12 % debt.
    const std::string firstMonth =
        "month,debt,description,interest,payment,balance,calendar_month\n"
        "1,1,\"Card, \"\"gold\"\"\",3.00,75.00,228.00,2027-01\n"
        "1,2,\"Car\nloan\\ü\",0.00,25.00,175.00,2027-01\n";
    EXPECT_EQ(csv.substr(0, firstMonth.size()), firstMonth);
    // A row per open debt and month, the header, and the line break inside debt 2's quotes.
    const auto run = analysis.Plan->Run;
    std::size_t entries = 0;
    for (int month = 1; month <= run.Months; ++month) {
        for (const auto& debt : run.Debts) {
            entries += debt.PayoffMonth >= month ? 1 : 0;
        }
    }
    EXPECT_EQ(CountOf(csv, "\n"), 1 + entries + CountOf(csv, "\nloan"));
}

TEST(PayoffJson, EscapesDescriptionsAndGivesMoneyAsStrings) {
    const TPayoffLedger ledger = TwoDebts();
    const std::string json =
        RenderPayoffJson(ledger, AnalysePayoff(ledger, 10000, TPayoffOrder::Avalanche), PlanStart);
    EXPECT_NE(json.find("\"description\":\"Card, \\\"gold\\\"\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"description\":\"Car\\u000aloan\\\\ü\""), std::string::npos) << json;
    EXPECT_NE(json.find("{\"month\":1,\"debt\":1,\"interest\":\"3.00\",\"payment\":\"75.00\","
                        "\"balance\":\"228.00\",\"calendarMonth\":\"2027-01\"}"),
              std::string::npos)
        << json;
    EXPECT_EQ(json.find('\n'), json.size() - 1);
}

// The suggestion is one the borrower may pay: the 120-month budget (193.26) is below the
// minimum, so the minimum, which clears the debt in month 67 (n = -ln(1 - iL/P) / ln(1 + i) =
// 66.5 with i = 20 / 1200, L = 10,000, P = 250).
TEST(PayoffJson, NoPlanGivesTheFallbackFigures) {
    const TPayoffLedger ledger = PreparePayoffLedger(std::vector<TPayoffDebt>{
        {"x", ParseExactDecimal("10000"), ParseExactDecimal("20"), ParseExactDecimal("250")}});
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, 15000, TPayoffOrder::Avalanche);
    EXPECT_EQ(RenderPayoffJson(ledger, analysis, PlanStart),
              "{\"budget\":\"150.00\",\"order\":\"avalanche\",\"start\":\"2027-01\","
              "\"interestOnly\":\"166.67\",\"plan\":null,\"reason\":\"below_minimums\","
              "\"fallbackBudget\":\"250.00\",\"fallbackMonths\":67,"
              "\"fallbackCalendarMonth\":\"2032-07\",\"fallbackRaisedToMinimums\":true}\n");
    EXPECT_EQ(RenderPayoffCsv(ledger, analysis, PlanStart),
              "result,interest_only,fallback_budget,fallback_months,fallback_calendar_month\n"
              "below_minimums,166.67,250.00,67,2032-07\n");
}

// Debts at 0 % whose plans are worked by hand: the budget divides the balances evenly.
struct TTextCase {
    std::string_view Name;
    std::vector<std::array<std::string_view, 3>> Debts; // balance, rate, minimum
    TCents Budget = 0;
    bool Schedule = false;
    std::vector<std::string_view> Lines;  // each must be a whole line of the text
    std::vector<std::string_view> Absent; // no line may start with these
};

const TTextCase TextCases[] = {
    // 1,200 at 200 a month: 6 months; at the minimum of 100: 12. Month 1 is 2027-11, so the
    // plan ends the year after.
    {"OneDebtNeedsNoOrderTable",
     {{"1200", "0", "100"}},
     20000,
     false,
     {"Debt-free in 2028-04 (month 6); total interest 0.00.",
      "Paying only the minimums (100.00 a month at most): debt-free in 2028-10 (month 12), "
      "interest 0.00. This budget saves 6 months and 0.00 of interest."},
     {"Debt-free       ", "Total interest  ", "Schedule:"}},
    // Two debts of 600 at 50 each: 200 a month clears both in 6 months in either order; the
    // minimums alone take 12.
    {"TwoDebtsCompareTheOrders",
     {{"600", "0", "50"}, {"600", "0", "50"}},
     20000,
     false,
     {"Debt-free in 2028-04 (month 6); total interest 0.00.",
      "Debt-free       2028-04 (month 6)     2028-04 (month 6)",
      "Paying only the minimums (100.00 a month at most): debt-free in 2028-10 (month 12), "
      "interest 0.00. This budget saves 6 months and 0.00 of interest."},
     {"Schedule:"}},
    // 300 at 100 a month: three lines of the schedule, the balance going down by 100.
    {"ScheduleAsText",
     {{"300", "0", "100"}},
     10000,
     true,
     {"Schedule:", "Month  Calendar  Debt       Interest        Payment        Balance",
      "    1  2027-11      1           0.00         100.00         200.00",
      "    2  2027-12      1           0.00         100.00         100.00",
      "    3  2028-01      1           0.00         100.00           0.00"},
     {"    4  "}},
};

class PayoffText : public testing::TestWithParam<TTextCase> {};

TEST_P(PayoffText, LeadsWithTheAnswer) {
    const TTextCase& c = GetParam();
    std::vector<TPayoffDebt> debts;
    for (const auto& [balance, rate, minimum] : c.Debts) {
        debts.push_back({"debt", ParseExactDecimal(balance), ParseExactDecimal(rate),
                         ParseExactDecimal(minimum)});
    }
    const TPayoffLedger ledger = PreparePayoffLedger(debts);
    const std::string text =
        "\n" + RenderPayoffText(ledger, AnalysePayoff(ledger, c.Budget, TPayoffOrder::Avalanche),
                                {{2027, 11}, c.Schedule}, TNumberFormat{".", ","});
    EXPECT_TRUE(text.starts_with("\nDebt-free in ")) << text;
    for (const std::string_view line : c.Lines) {
        EXPECT_NE(text.find("\n" + std::string(line) + "\n"), std::string::npos)
            << "missing \"" << line << "\" in:" << text;
    }
    for (const std::string_view start : c.Absent) {
        EXPECT_EQ(text.find("\n" + std::string(start)), std::string::npos)
            << "unexpected \"" << start << "\" in:" << text;
    }
    // The model follows the result, and the estimate closes the report.
    EXPECT_GT(text.find("\nMonthly model: "), text.find("\nPaying only the minimums")) << text;
    EXPECT_TRUE(text.ends_with("the lender decides the interest charged and the payments.\n"));
}

INSTANTIATE_TEST_SUITE_P(Cases, PayoffText, testing::ValuesIn(TextCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// The minimums-only plan and the savings as fields a program reads.
TEST(PayoffJson, GivesTheMinimumsOnlyPlanAndTheSavings) {
    const TPayoffLedger ledger = PreparePayoffLedger(std::vector<TPayoffDebt>{
        {"x", ParseExactDecimal("1200"), ParseExactDecimal("0"), ParseExactDecimal("100")}});
    const std::string json =
        RenderPayoffJson(ledger, AnalysePayoff(ledger, 20000, TPayoffOrder::Avalanche), {2027, 11});
    EXPECT_NE(json.find("\"plan\":{\"debtFreeMonth\":6,\"debtFreeCalendarMonth\":\"2028-04\","),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"minimumsOnly\":{\"budget\":\"100.00\",\"result\":\"finished\","
                        "\"plan\":{\"debtFreeMonth\":12,\"debtFreeCalendarMonth\":\"2028-10\","
                        "\"totalInterest\":\"0.00\"}}},\"savings\":{\"months\":6,\"interest\":"
                        "\"0.00\"}"),
              std::string::npos)
        << json;
}

// Paying only the minimums that do not cover the interest never finishes: no savings then.
TEST(PayoffJson, NoSavingsWhenTheMinimumsNeverFinish) {
    const TPayoffLedger ledger = PreparePayoffLedger(std::vector<TPayoffDebt>{
        {"x", ParseExactDecimal("12000"), ParseExactDecimal("12"), ParseExactDecimal("100")}});
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, 20000, TPayoffOrder::Avalanche);
    const std::string json = RenderPayoffJson(ledger, analysis, {2027, 11});
    EXPECT_NE(json.find("\"result\":\"never_finishes\",\"plan\":null}},\"savings\":null"),
              std::string::npos)
        << json;
    EXPECT_NE(RenderPayoffText(ledger, analysis, {{2027, 11}, false}, TNumberFormat{".", ","})
                  .find("\nPaying only the minimums never finishes: the minimums do not cover "
                        "the interest.\n"),
              std::string::npos);
}

} // namespace
} // namespace velmora
