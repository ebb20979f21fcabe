// SPDX-License-Identifier: MIT
#pragma once

#include "Cents.h"
#include "PayoffLedger.h"

#include <cstddef>
#include <span>

namespace velmora {

/// The smallest budget that clears every debt within `months` when the whole budget goes to
/// the debts by `sequence` (RunPlan without minimums). Throws EFinanceError when an amount
/// outgrows TCents.
TCents FallbackBudget(const TPayoffLedger& ledger, std::span<const std::size_t> sequence,
                      int months);

} // namespace velmora
