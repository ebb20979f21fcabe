// SPDX-License-Identifier: MIT
#pragma once

#include <gmpxx.h>
#include <string>

namespace velmora {

/// One debt with its figures exactly as typed (read with ParseExactDecimal).
struct TExactDebtRow {
    std::string Description; // free text, UTF-8
    mpq_class Balance;       // currency units
    mpq_class Rate;          // percent per year
};

/// Where a debt's figures came from, for the messages about them: "line 2, column 6".
struct TDebtPlaces {
    std::string Balance;
    std::string Rate;
    std::string Minimum; // empty where the debt has none
};

} // namespace velmora
