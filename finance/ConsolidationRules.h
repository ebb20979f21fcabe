// SPDX-License-Identifier: MIT
#pragma once

#include "CalendarDate.h"

#include <gmpxx.h>
#include <span>
#include <string_view>

namespace velmora {

/// One dated rule for a consolidation loan's rate: the balance-weighted average rate of the
/// loans consolidated, rounded up to the next multiple of StepPercent unless already on one,
/// and at most CapPercent where there is a cap.
struct TConsolidationRule {
    std::string_view Name;        // what the rule does, as the report prints it
    TCalendarDate From;           // first application date it applies to
    TCalendarDate Until;          // last application date it applies to
    std::string_view StepPercent; // decimal text, percent per year
    std::string_view CapPercent;  // decimal text, percent per year; empty: no cap
    std::string_view Source;      // where the rule is written down
};

/// Every rule, oldest first; their date ranges neither overlap nor leave gaps.
std::span<const TConsolidationRule> ConsolidationRules();

/// The rule for applications dated `date`. Throws EFinanceError for a date before the first
/// rule.
const TConsolidationRule& ConsolidationRuleOn(const TCalendarDate& date);

/// The consolidation rate (percent per year, exact) the rule gives for an exact average.
mpq_class ConsolidationRate(const mpq_class& averagePercent, const TConsolidationRule& rule);

} // namespace velmora
