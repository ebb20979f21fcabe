// SPDX-License-Identifier: MIT
#include "finance/ExactDecimal.h"
#include "formats/PayoffPictureFigures.h"
#include "formats/PayoffReport.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace velmora {
namespace {

constexpr TCalendarMonth Start{2027, 11};

TPayoffLedger LedgerOf(int count, const char* balance, const char* minimum) {
    std::vector<TPayoffDebt> debts;
    debts.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        // Rates and balances apart, so each order clears the debts in its own sequence.
        debts.push_back({"Debt " + std::to_string(k + 1),
                         ParseExactDecimal(balance) + ParseExactDecimal(std::to_string(k * 37)),
                         ParseExactDecimal(std::to_string(k % 7 * 3)), ParseExactDecimal(minimum)});
    }
    return PreparePayoffLedger(debts);
}

struct TPictureCase {
    const char* Name;
    int Debts;
    const char* Balance;
    const char* Minimum;
    TCents Budget;
    int Months; // the plan's, as the plan gives it; 0: not fixed by the case
};

constexpr TPictureCase PictureCases[] = {
    {"OneDebtOneMonth", 1, "100", "10", 20000, 1},
    {"OneDebtTwelveHundredMonths", 1, "1200", "1", 100, 1200},
    {"TenDebts", 10, "2500", "40", 150000, 0},
    {"TwoHundredDebts", 200, "900", "15", 2000000, 0},
};

class PayoffPicture : public ::testing::TestWithParam<TPictureCase> {};

// Each line starts at the debt's opening balance and reaches 0 in the month the plan clears it.
TEST_P(PayoffPicture, EachDebtsLineReachesZeroInItsClearedMonth) {
    const TPictureCase& c = GetParam();
    const TPayoffLedger ledger = LedgerOf(c.Debts, c.Balance, c.Minimum);
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, c.Budget, TPayoffOrder::Avalanche);
    ASSERT_TRUE(analysis.Plan);
    if (c.Months != 0) {
        ASSERT_EQ(analysis.Plan->Run.Months, c.Months);
    }
    const TPayoffPicture picture =
        PayoffPictureOf(ledger, analysis, MachineNumberFormat(), Start, "");
    ASSERT_TRUE(picture.DebtChart);
    const TBalanceChart& chart = *picture.DebtChart;
    EXPECT_EQ(chart.Months, analysis.Plan->Run.Months);
    ASSERT_EQ(chart.Lines.size(), ledger.Debts.size());
    for (std::size_t k = 0; k < ledger.Debts.size(); ++k) {
        const TBalanceLine& line = chart.Lines[k];
        const int cleared = analysis.Plan->Run.Debts[k].PayoffMonth;
        EXPECT_EQ(line.Label, ledger.Debts[k].Description);
        EXPECT_EQ(line.ClearedMonth, cleared) << line.Label;
        ASSERT_GT(cleared, 0);
        EXPECT_EQ(line.Balances.front(), ledger.Debts[k].Balance);
        EXPECT_EQ(line.Balances[static_cast<std::size_t>(cleared)], 0);
        EXPECT_GT(line.Balances[static_cast<std::size_t>(cleared) - 1], 0) << line.Label;
        EXPECT_LE(line.Balances.front(), chart.TopBalance);
    }
    EXPECT_EQ(chart.BalanceMarks.back().Value, chart.TopBalance);
    ASSERT_FALSE(chart.MonthMarks.empty());
    EXPECT_LE(chart.MonthMarks.back().Value, chart.Months);
    EXPECT_LE(chart.MonthMarks.size(), 8U);
}

// The orders' lines are the totals of their own plans, each cleared in its debt-free month.
TEST_P(PayoffPicture, OrdersChartEndsAtEachOrdersDebtFreeMonth) {
    const TPictureCase& c = GetParam();
    const TPayoffLedger ledger = LedgerOf(c.Debts, c.Balance, c.Minimum);
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, c.Budget, TPayoffOrder::Snowball);
    const TPayoffPicture picture =
        PayoffPictureOf(ledger, analysis, MachineNumberFormat(), Start, "");
    ASSERT_TRUE(picture.OrderChart);
    const auto& lines = picture.OrderChart->Lines;
    ASSERT_EQ(lines.size(), 3U);
    TCents opening = 0;
    for (const TLedgerDebt& debt : ledger.Debts) {
        opening += debt.Balance;
    }
    EXPECT_EQ(lines[0].Label, "avalanche");
    EXPECT_EQ(lines[1].Label, "snowball");
    EXPECT_EQ(lines[2].Label.rfind("minimums only", 0), 0U);
    EXPECT_EQ(lines[0].ClearedMonth, analysis.Avalanche->Run.Months);
    EXPECT_EQ(lines[1].ClearedMonth, analysis.Snowball->Run.Months);
    const TPlanRun& minimums = analysis.MinimumsOnly->Run;
    EXPECT_EQ(lines[2].ClearedMonth,
              minimums.Outcome == TPlanOutcome::Finished ? minimums.Months : 0);
    for (const TBalanceLine& line : lines) {
        EXPECT_EQ(line.Balances.front(), opening) << line.Label;
    }
}

// The table holds the schedule the CSV holds, row for row.
TEST_P(PayoffPicture, ScheduleIsTheCsvSchedule) {
    const TPictureCase& c = GetParam();
    const TPayoffLedger ledger = LedgerOf(c.Debts, c.Balance, c.Minimum);
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, c.Budget, TPayoffOrder::Avalanche);
    const TPayoffPicture picture =
        PayoffPictureOf(ledger, analysis, MachineNumberFormat(), Start, "");
    std::istringstream csv(RenderPayoffCsv(ledger, analysis, Start));
    std::string line;
    std::getline(csv, line);
    std::size_t row = 0;
    while (std::getline(csv, line)) {
        ASSERT_LT(row, picture.Schedule.Rows.size());
        const std::vector<std::string>& cells = picture.Schedule.Rows[row++];
        // month,debt,description,interest,payment,balance,calendar_month
        const std::string expected =
            cells[1] + "," + std::to_string(std::stoi(cells[2].substr(5))) + "," + cells[2] + "," +
            cells[3] + "," + cells[4] + "," + cells[5] + "," + cells[0];
        EXPECT_EQ(line, expected);
        EXPECT_EQ(cells[0], FormatIsoMonth(PlanMonth(Start, std::stoi(cells[1]))));
    }
    EXPECT_EQ(row, picture.Schedule.Rows.size());
}

INSTANTIATE_TEST_SUITE_P(Plans, PayoffPicture, ::testing::ValuesIn(PictureCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Paying the minimums only never clears a card whose interest outgrows its minimum.
TEST(PayoffPictureOrders, MinimumsThatNeverFinishAreSaidSo) {
    const TPayoffLedger ledger = PreparePayoffLedger(std::vector<TPayoffDebt>{
        {"Card", ParseExactDecimal("10000"), ParseExactDecimal("20"), ParseExactDecimal("150")},
        {"Loan", ParseExactDecimal("3000"), ParseExactDecimal("5"), ParseExactDecimal("100")}});
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, 50000, TPayoffOrder::Avalanche);
    ASSERT_TRUE(analysis.Plan);
    ASSERT_NE(analysis.MinimumsOnly->Run.Outcome, TPlanOutcome::Finished);
    const TPayoffPicture picture =
        PayoffPictureOf(ledger, analysis, MachineNumberFormat(), Start, "");
    const TBalanceLine& minimums = picture.OrderChart->Lines[2];
    EXPECT_EQ(minimums.Label, "minimums only (not paid off)");
    EXPECT_EQ(minimums.ClearedMonth, 0);
    EXPECT_GT(minimums.Balances.back(), 0);
    EXPECT_EQ(picture.OrderChart->Lines[0].Label, "avalanche");
    EXPECT_EQ(picture.OrderChart->Months,
              std::max(analysis.Avalanche->Run.Months, analysis.MinimumsOnly->Run.Months));
}

TEST(PayoffPictureText, IsTheTextReportSplitAfterItsFirstParagraph) {
    const TPayoffLedger ledger = LedgerOf(3, "1000", "20");
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, 30000, TPayoffOrder::Avalanche);
    const std::string text =
        RenderPayoffText(ledger, analysis, {Start, false}, MachineNumberFormat());
    const TPayoffPicture picture =
        PayoffPictureOf(ledger, analysis, MachineNumberFormat(), Start, text);
    EXPECT_EQ(picture.Opening + "\n\n" + picture.Closing, text);
    EXPECT_EQ(picture.Opening.find("\n\n"), std::string::npos);
}

TEST(PayoffPictureText, WithoutAPlanHoldsTheTextAlone) {
    const TPayoffLedger ledger = LedgerOf(2, "10000", "250");
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, 10000, TPayoffOrder::Avalanche);
    ASSERT_FALSE(analysis.Plan);
    const std::string text =
        RenderPayoffText(ledger, analysis, {Start, false}, MachineNumberFormat());
    const TPayoffPicture picture =
        PayoffPictureOf(ledger, analysis, MachineNumberFormat(), Start, text);
    EXPECT_FALSE(picture.DebtChart);
    EXPECT_FALSE(picture.OrderChart);
    EXPECT_TRUE(picture.Schedule.Rows.empty());
    EXPECT_EQ(picture.Closing.empty() ? picture.Opening
                                      : picture.Opening + "\n\n" + picture.Closing,
              text);
}

TEST(PayoffPictureAxes, MarksInThePersonsFormatAndCalendarMonths) {
    // 10,000.00 opening, no interest: 100 months at 100.00.
    const TPayoffLedger ledger = PreparePayoffLedger(std::vector<TPayoffDebt>{
        {"Loan", ParseExactDecimal("10000"), ParseExactDecimal("0"), ParseExactDecimal("100")}});
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, 10000, TPayoffOrder::Avalanche);
    const TPayoffPicture picture = PayoffPictureOf(ledger, analysis, {",", "."}, Start, "");
    ASSERT_TRUE(picture.DebtChart);
    const TBalanceChart& chart = *picture.DebtChart;
    EXPECT_EQ(chart.Months, 100);
    EXPECT_EQ(chart.TopBalance, 1000000);
    std::vector<std::string> balances;
    for (const TAxisMark& mark : chart.BalanceMarks) {
        balances.push_back(mark.Label);
    }
    EXPECT_EQ(balances,
              (std::vector<std::string>{"0", "2.000", "4.000", "6.000", "8.000", "10.000"}));
    // Yearly marks from 2027-11: month 12 is 2028-10.
    ASSERT_FALSE(chart.MonthMarks.empty());
    EXPECT_EQ(chart.MonthMarks.front().Value, 12);
    EXPECT_EQ(chart.MonthMarks.front().Label, "2028-10");
    EXPECT_EQ(picture.Schedule.Rows.front()[0], "2027-11");
    EXPECT_EQ(picture.Schedule.Rows.front()[5], "9.900,00");
}

struct TAxisStepCase {
    const char* Name;
    std::int64_t Top;
    int Most;
    std::int64_t Step;
};

constexpr TAxisStepCase AxisStepCases[] = {
    {"One", 1, 6, 1},
    {"Six", 6, 6, 1},
    {"Seven", 7, 6, 2},
    {"Thirteen", 13, 6, 2},
    {"Fourteen", 14, 6, 5},
    {"ThirtyFour", 34, 6, 5},
    {"ThirtyFive", 35, 6, 10},
    {"TenThousand", 1000000, 6, 200000},
    {"Huge", 4'000'000'000'000, 6, 1'000'000'000'000},
};

class AxisStepOf : public ::testing::TestWithParam<TAxisStepCase> {};

TEST_P(AxisStepOf, IsTheSmallestRoundStepWithinTheMarks) {
    EXPECT_EQ(AxisStep(GetParam().Top, GetParam().Most, 1), GetParam().Step);
}

INSTANTIATE_TEST_SUITE_P(Tops, AxisStepOf, ::testing::ValuesIn(AxisStepCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
