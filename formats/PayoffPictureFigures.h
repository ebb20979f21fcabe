// SPDX-License-Identifier: MIT
#pragma once

#include "PayoffPicture.h"
#include "core/NumberFormat.h"
#include "finance/CalendarDate.h"
#include "finance/PayoffAnalysis.h"
#include "finance/PayoffLedger.h"

#include <string_view>

namespace velmora {

/// The printed report of a plan whose first month is `start`: `textReport` (the text report
/// of the same analysis) split after its first paragraph, each debt's balance by month in the
/// chosen order, the total balance of avalanche, snowball and minimums only, and the schedule
/// with amounts in the person's `numbers` format. Without a plan it holds the text alone.
TPayoffPicture PayoffPictureOf(const TPayoffLedger& ledger, const TPayoffAnalysis& analysis,
                               const TNumberFormat& numbers, const TCalendarMonth& start,
                               std::string_view textReport);

/// Round steps for an axis of `top` units, about `most` marks at most: 1, 2 or 5 times a power
/// of ten, never below `smallest`.
std::int64_t AxisStep(std::int64_t top, int most, std::int64_t smallest);

} // namespace velmora
