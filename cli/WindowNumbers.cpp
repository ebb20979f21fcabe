// SPDX-License-Identifier: MIT
#include "WindowNumbers.h"

namespace velmora {

TCalculationResult TWindowNumbers::Calculate() const {
    TWeightedAverage calculation;
    for (const TRowNumbers& numbers : m_rows) {
        calculation.AddBalance(numbers.Balance);
    }
    TCalculationResult result;
    result.Total = calculation.Total();
    for (const TRowNumbers& numbers : m_rows) {
        calculation.Weigh(numbers.Balance, numbers.Rate);
    }
    result.Average = calculation.Average();
    return result;
}

} // namespace velmora
