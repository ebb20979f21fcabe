// SPDX-License-Identifier: MIT
#pragma once

#include "core/Calculation.h"

#include <cstddef>
#include <deque>

namespace velmora {

/// The two numbers of each row the window's calculation needs, kept as the rows are read in
/// blocks that never move, so a long input costs 16 bytes a row and no copy of them all while
/// it grows.
class TWindowNumbers {
public:
    void Add(const TRowNumbers& numbers) { m_rows.push_back(numbers); }
    std::size_t Count() const { return m_rows.size(); }

    /// The window's total and average of the rows added, by the passes of
    /// CalculateWeightedAverage in the same order, so the figures are the window's to the bit.
    TCalculationResult Calculate() const;

private:
    std::deque<TRowNumbers> m_rows;
};

} // namespace velmora
