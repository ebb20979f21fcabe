// SPDX-License-Identifier: MIT
#pragma once

#include "RationalReference.h"
#include "finance/ExactDebtRow.h"
#include "finance/PayoffLedger.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace velmora {

using TRandom = std::mt19937_64;

/// `scaled` / 10^decimals as typed ("12.5" for 125, 1).
std::string DecimalText(std::int64_t scaled, int decimals);

/// 1 to 8 debts of 0.01 to 100,000.00 with 0 to 2 decimals. With `sharedEighth` every debt
/// has the same rate on an eighth (2.75 %, 5.50 %, ...), so the exact average lies on it;
/// otherwise rates of 0 to 25 % with 0 to 3 decimals.
std::vector<reference::TTypedDebt> RandomPortfolio(TRandom& random, bool sharedEighth);

/// The typed debts as the library reads them.
std::vector<TExactDebtRow> ExactRows(const std::vector<reference::TTypedDebt>& typed);

/// 1 to 6 debts for a payoff plan: balances 0.01 to 20,000.00, rates 0 to 30 % with up to two
/// decimals (some 0 %), minimums 0 to 300.00, some above their balance.
std::vector<TPayoffDebt> RandomPayoffDebts(TRandom& random);

} // namespace velmora
