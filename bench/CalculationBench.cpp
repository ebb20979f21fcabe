// SPDX-License-Identifier: MIT
// One full calculation of ten rows and both label texts, as every field exit runs it.
// scripts/count-instructions.sh counts its instructions with callgrind, independent of load.
#include "core/Calculation.h"
#include "core/ResultText.h"

#include <benchmark/benchmark.h>
#include <string>

namespace velmora {
namespace {

TDebts TypicalRows() {
    TDebts debts{};
    const double balances[] = {2500.0,  12000.5, 830.25,  15999.99, 4500.0,
                               7250.75, 310.0,   22000.0, 1999.99,  640.4};
    const double rates[] = {18.99, 6.5, 24.9, 4.25, 12.0, 9.75, 29.99, 3.9, 15.5, 21.0};
    for (std::size_t n = 0; n < DebtCount; ++n) {
        debts[n].Balance = balances[n];
        debts[n].Rate = rates[n];
    }
    return debts;
}

// Kept out of line so callgrind can count exactly one calculation with its texts.
[[gnu::noinline]] void RecalculateOnce(const TDebts& debts, const TRegionalSettings& settings,
                                       std::string& average, std::string& total) {
    const TCalculationResult result = CalculateWeightedAverage(debts);
    average = FormatAverageRate(result.Average, settings);
    total = FormatTotalBalance(result.Total, settings);
}

void Recalculate(benchmark::State& state) {
    const TDebts debts = TypicalRows();
    const TRegionalSettings settings = UnitedStatesSettings();
    std::string average;
    std::string total;
    for (auto _ : state) {
        RecalculateOnce(debts, settings, average, total);
        benchmark::DoNotOptimize(average.data());
        benchmark::DoNotOptimize(total.data());
    }
}
BENCHMARK(Recalculate);

} // namespace
} // namespace velmora

BENCHMARK_MAIN();
