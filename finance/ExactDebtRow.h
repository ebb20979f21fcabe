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

} // namespace velmora
