// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace velmora {

/// One debt as the person entered it.
struct TDebtRow {
    std::string Description; // free text, UTF-8
    double Balance = 0.0;    // outstanding amount, currency units
    double Rate = 0.0;       // percent per year (6.5 means 6.5 % a year)
};

/// A row's two numbers as the calculation reads them: 16 bytes, so a long input read from the
/// shell costs no more a row.
struct TRowNumbers {
    double Balance = 0.0; // currency units
    double Rate = 0.0;    // percent per year
};

inline constexpr std::size_t DebtCount = 10;

/// The ten rows, numbered 1 to 10 in the user interface and in the values file, 0 to 9 here.
using TDebts = std::array<TDebtRow, DebtCount>;

} // namespace velmora
