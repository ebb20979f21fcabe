// SPDX-License-Identifier: MIT
// 10^5 debts through the consolidation and the payoff plan, as `velmora-cli consolidate` and
// `velmora-cli payoff` run them on a large file (the rows already read as decimal texts).
#include "finance/Consolidation.h"
#include "finance/ExactDecimal.h"
#include "finance/PayoffAnalysis.h"
#include "formats/ConsolidationReport.h"
#include "formats/PayoffReport.h"

#include <benchmark/benchmark.h>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

constexpr std::size_t RowCount = 100000;

struct TTypedRow {
    std::string Balance;
    std::string Rate;
    std::string Minimum;
};

std::string Cents(std::int64_t cents) {
    return FormatCents(mpz_class(cents));
}

// Balances of 100.00 to 5,000.00, rates of 0 to 25 % with up to three decimals, minimums of
// 3 % of the balance: every debt goes down from the first month.
std::vector<TTypedRow> TypedRows() {
    std::mt19937_64 random(2013);
    std::uniform_int_distribution<std::int64_t> balance(10000, 500000);
    std::uniform_int_distribution<std::int64_t> rate(0, 25000);
    std::vector<TTypedRow> rows(RowCount);
    for (TTypedRow& row : rows) {
        const std::int64_t cents = balance(random);
        row.Balance = Cents(cents);
        row.Rate = FormatFixed(mpq_class(rate(random), 1000), 3);
        row.Minimum = Cents(cents * 3 / 100);
    }
    return rows;
}

void ParseAndConsolidate(benchmark::State& state) {
    const std::vector<TTypedRow> typed = TypedRows();
    for (auto _ : state) {
        std::vector<TExactDebtRow> rows;
        rows.reserve(typed.size());
        for (const TTypedRow& row : typed) {
            rows.push_back({"", ParseExactDecimal(row.Balance), ParseExactDecimal(row.Rate)});
        }
        const std::string text =
            RenderConsolidationText(Consolidate(rows, {2020, 1, 1}, std::nullopt), "5.000%",
                                    PersonNumberFormat(UnitedStatesSettings()));
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(RowCount));
}
BENCHMARK(ParseAndConsolidate)->Unit(benchmark::kMillisecond);

TPayoffLedger Ledger() {
    std::vector<TPayoffDebt> debts;
    debts.reserve(RowCount);
    for (const TTypedRow& row : TypedRows()) {
        debts.push_back({"", ParseExactDecimal(row.Balance), ParseExactDecimal(row.Rate),
                         ParseExactDecimal(row.Minimum)});
    }
    return PreparePayoffLedger(debts);
}

// The plan in one order with both orders beside it, and its text.
void PayoffPlan(benchmark::State& state) {
    const TPayoffLedger ledger = Ledger();
    const TCents minimums = AnalysePayoff(ledger, 0, TPayoffOrder::Input).FirstMonthMinimums;
    const TCents budget = minimums + minimums / 5;
    int months = 0;
    for (auto _ : state) {
        const TPayoffAnalysis analysis = AnalysePayoff(ledger, budget, TPayoffOrder::Input);
        const std::string text = RenderPayoffText(ledger, analysis, {{2027, 1}, false},
                                                  PersonNumberFormat(UnitedStatesSettings()));
        benchmark::DoNotOptimize(text.data());
        months = analysis.Plan ? analysis.Plan->Run.Months : 0;
    }
    state.counters["months"] = months;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(RowCount));
}
BENCHMARK(PayoffPlan)->Unit(benchmark::kMillisecond);

// A budget below the minimums: the interest-only payment and the search for the budget that
// finishes in 120 months.
void PayoffWithoutPlan(benchmark::State& state) {
    const TPayoffLedger ledger = Ledger();
    for (auto _ : state) {
        const TPayoffAnalysis analysis = AnalysePayoff(ledger, 100, TPayoffOrder::Avalanche);
        benchmark::DoNotOptimize(analysis.FallbackBudget);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(RowCount));
}
BENCHMARK(PayoffWithoutPlan)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

BENCHMARK_MAIN();
