// SPDX-License-Identifier: MIT
#pragma once

#include "RegionalSettings.h"

#include <string>

namespace velmora {

/// The average rate with three decimals and "%" ("8.653%"), no grouping.
std::string FormatAverageRate(double average, const TRegionalSettings& settings);

/// The total with two decimals, grouped by threes, the currency symbol placed by the positive
/// (0..3: SN, NS, S N, N S) or negative (0..15) currency format; a format beyond its table
/// uses the table's last row.
std::string FormatTotalBalance(double total, const TRegionalSettings& settings);

} // namespace velmora
