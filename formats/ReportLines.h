// SPDX-License-Identifier: MIT
#pragma once

#include "core/NumberFormat.h"

#include <cstddef>
#include <gmpxx.h>
#include <string>
#include <string_view>

namespace velmora {

/// Appends "label: value" and a line end: one line of a report read by a person.
void AppendReportLine(std::string& text, std::string_view label, const std::string& value);

/// Appends the lines every consolidation report ends its figures with: the number of debts,
/// the total owed and the exact weighted average rate, with the window's text for it when
/// given.
void AppendDebtTotals(std::string& text, std::size_t debtCount, const mpq_class& total,
                      const mpq_class& average, std::string_view windowAverageText,
                      const TNumberFormat& numbers);

} // namespace velmora
