// SPDX-License-Identifier: MIT
#include "PayoffPictureFigures.h"

#include "PayoffReport.h"
#include "finance/ExactDecimal.h"
#include "finance/GmpInt64.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// About this many marks fit on an axis without their labels running into each other.
constexpr int MostMonthMarks = 8;
constexpr int MostBalanceMarks = 6;

std::string Money(TCents cents, const TNumberFormat& numbers) {
    return FormatCents(MpzOf(cents), numbers);
}

// Whole currency units without a fraction: the balance axis counts in round amounts.
std::string WholeMoney(std::int64_t cents, const TNumberFormat& numbers) {
    return DecimalText(false, std::to_string(cents / 100), "", numbers);
}

// Steps the calendar reads at a glance: months, quarters, half years, years, decades.
int MonthStep(int months) {
    constexpr std::array<int, 11> Steps{1, 2, 3, 6, 12, 24, 36, 60, 120, 240, 600};
    for (const int step : Steps) {
        if (months / step <= MostMonthMarks) {
            return step;
        }
    }
    return Steps.back();
}

// Each debt's balance after every month of the run, and the totals month by month.
struct TBalancesByMonth {
    std::vector<std::vector<std::int64_t>> Debts; // [debt][month]
    std::vector<std::int64_t> Totals;             // [month]
};

TBalancesByMonth BalancesOf(const TPayoffLedger& ledger, TCents budget,
                            const std::vector<std::size_t>& sequence, int months,
                            std::vector<TScheduleEntry>* schedule) {
    TBalancesByMonth balances;
    balances.Totals.assign(static_cast<std::size_t>(months) + 1, 0);
    for (const TLedgerDebt& debt : ledger.Debts) {
        // A cleared debt has no more entries: it stays at 0 from then on.
        std::vector<std::int64_t> line(static_cast<std::size_t>(months) + 1, 0);
        line[0] = debt.Balance;
        balances.Totals[0] += debt.Balance;
        balances.Debts.push_back(std::move(line));
    }
    const TScheduleSink sink = [&](const TScheduleEntry& e) {
        const auto month = static_cast<std::size_t>(e.Month);
        balances.Debts[e.Debt][month] = e.Balance;
        balances.Totals[month] += e.Balance;
        if (schedule != nullptr) {
            schedule->push_back(e);
        }
    };
    RunPlan(ledger, budget, sequence, {true, PlanHorizonMonths}, &sink);
    return balances;
}

std::vector<TAxisMark> MonthMarksOf(int months, const TCalendarMonth& start) {
    std::vector<TAxisMark> marks;
    const int step = MonthStep(months);
    for (int month = step; month <= months; month += step) {
        marks.push_back({month, FormatIsoMonth(PlanMonth(start, month))});
    }
    return marks;
}

std::vector<TAxisMark> BalanceMarksOf(std::int64_t top, const TNumberFormat& numbers) {
    std::vector<TAxisMark> marks;
    const std::int64_t step = AxisStep(top, MostBalanceMarks, 1);
    // Whole units once the steps are; cents for a chart of less than a unit or so.
    const bool whole = step % 100 == 0;
    for (std::int64_t value = 0; value <= top; value += step) {
        marks.push_back({value, whole ? WholeMoney(value, numbers) : Money(value, numbers)});
    }
    return marks;
}

TBalanceChart ChartOf(std::string title, std::vector<TBalanceLine> lines, int months,
                      const TNumberFormat& numbers, const TCalendarMonth& start) {
    TBalanceChart chart;
    chart.Title = std::move(title);
    chart.Months = std::max(months, 1);
    std::int64_t top = 1;
    for (const TBalanceLine& line : lines) {
        top = std::max(top, *std::ranges::max_element(line.Balances));
    }
    // The axis ends on a mark at or above the highest balance.
    const std::int64_t step = AxisStep(top, MostBalanceMarks, 1);
    chart.TopBalance = (top + step - 1) / step * step;
    chart.Lines = std::move(lines);
    chart.MonthMarks = MonthMarksOf(chart.Months, start);
    chart.BalanceMarks = BalanceMarksOf(chart.TopBalance, numbers);
    return chart;
}

int ClearedMonthOf(const std::vector<std::int64_t>& balances) {
    for (std::size_t month = 1; month < balances.size(); ++month) {
        if (balances[month] == 0) {
            return static_cast<int>(month);
        }
    }
    return 0;
}

TBalanceLine LineOf(std::string label, std::vector<std::int64_t> balances) {
    const int cleared = ClearedMonthOf(balances);
    return {std::move(label), std::move(balances), cleared};
}

TScheduleTable ScheduleOf(const TPayoffLedger& ledger, const std::vector<TScheduleEntry>& entries,
                          const TNumberFormat& numbers, const TCalendarMonth& start) {
    TScheduleTable table;
    table.Header = {"Month", "No.", "Debt", "Interest", "Payment", "Balance"};
    table.Rows.reserve(entries.size());
    for (const TScheduleEntry& e : entries) {
        table.Rows.push_back({FormatIsoMonth(PlanMonth(start, e.Month)), std::to_string(e.Month),
                              ledger.Debts[e.Debt].Description, Money(e.Interest, numbers),
                              Money(e.Payment, numbers), Money(e.Balance, numbers)});
    }
    return table;
}

} // namespace

std::int64_t AxisStep(std::int64_t top, int most, std::int64_t smallest) {
    constexpr std::array<std::int64_t, 3> Factors{1, 2, 5};
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t factor : Factors) {
            const std::int64_t step = factor * power;
            if (step >= smallest && top / step <= most) {
                return step;
            }
        }
    }
}

TPayoffPicture PayoffPictureOf(const TPayoffLedger& ledger, const TPayoffAnalysis& analysis,
                               const TNumberFormat& numbers, const TCalendarMonth& start,
                               std::string_view textReport) {
    TPayoffPicture picture;
    picture.Title = "Payoff plan";
    const std::size_t paragraphEnd = textReport.find("\n\n");
    picture.Opening = std::string(textReport.substr(0, paragraphEnd));
    if (paragraphEnd != std::string_view::npos) {
        picture.Closing = std::string(textReport.substr(paragraphEnd + 2));
    }
    if (!analysis.Plan || !analysis.Avalanche || !analysis.Snowball || !analysis.MinimumsOnly) {
        return picture;
    }

    const TOrderedPlan& plan = *analysis.Plan;
    std::vector<TScheduleEntry> schedule;
    TBalancesByMonth chosen =
        BalancesOf(ledger, analysis.Budget, plan.Sequence, plan.Run.Months, &schedule);
    std::vector<TBalanceLine> debts;
    for (std::size_t k = 0; k < ledger.Debts.size(); ++k) {
        debts.push_back(LineOf(ledger.Debts[k].Description, std::move(chosen.Debts[k])));
    }
    picture.DebtChart =
        ChartOf("Balance of each debt, " + std::string(PayoffOrderName(plan.Order)) + " order",
                std::move(debts), plan.Run.Months, numbers, start);
    picture.DebtChart->MarksCleared = true;

    const TMinimumsOnly& minimums = *analysis.MinimumsOnly;
    const int months = std::max(
        {analysis.Avalanche->Run.Months, analysis.Snowball->Run.Months, minimums.Run.Months});
    std::vector<TBalanceLine> totals;
    for (const TOrderedPlan* order : {&*analysis.Avalanche, &*analysis.Snowball}) {
        totals.push_back(
            LineOf(std::string(PayoffOrderName(order->Order)),
                   BalancesOf(ledger, analysis.Budget, order->Sequence, order->Run.Months, nullptr)
                       .Totals));
    }
    // An unfinished run's line stops where the run did; the legend says why it never reaches 0.
    const bool minimumsFinish = minimums.Run.Outcome == TPlanOutcome::Finished;
    totals.push_back(
        LineOf(minimumsFinish ? "minimums only" : "minimums only (not paid off)",
               BalancesOf(ledger, minimums.Budget, {}, minimums.Run.Months, nullptr).Totals));
    picture.OrderChart = ChartOf("Total balance: avalanche, snowball and minimums only",
                                 std::move(totals), months, numbers, start);
    picture.Schedule = ScheduleOf(ledger, schedule, numbers, start);
    return picture;
}

} // namespace velmora
