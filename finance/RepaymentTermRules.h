// SPDX-License-Identifier: MIT
#pragma once

#include "CalendarDate.h"

#include <gmpxx.h>
#include <span>
#include <string_view>

namespace velmora {

/// One band of a standard plan's terms: amounts counted below Below get Years.
struct TTermStep {
    std::string_view Below; // decimal text, currency units
    int Years;
};

/// One dated standard repayment plan for a consolidation loan: its term by the amount counted,
/// what that amount takes in, and the smallest monthly payment where its source sets one.
struct TTermRule {
    std::string_view Name;            // what the rule does, as a report prints it
    TCalendarDate From;               // first date it applies to
    TCalendarDate Until;              // last date it applies to
    std::span<const TTermStep> Steps; // ascending amounts
    int YearsAtOrAbove;               // the term from the last step's amount on
    bool CountsOtherEligible;         // other eligible loans count, up to the amount consolidated
    std::string_view PaymentFloor;    // decimal text, currency units a month; empty: none set
    std::string_view Source;          // where the rule is written down, and what was not confirmed
};

/// Every rule, oldest first; their date ranges neither overlap nor leave gaps.
std::span<const TTermRule> RepaymentTermRules();

/// The rule for a consolidation dated `date`. Throws EFinanceError for a date before the first
/// rule.
const TTermRule& RepaymentTermRuleOn(const TCalendarDate& date);

/// The amount the term follows: the amount consolidated, plus, where the rule counts them, the
/// other eligible loans up to the amount consolidated. Both amounts 0 or more.
mpq_class AmountCountedForTerm(const TTermRule& rule, const mpq_class& consolidated,
                               const mpq_class& otherEligible);

/// The rule's term in years for an amount counted.
int TermYearsUnder(const TTermRule& rule, const mpq_class& counted);

} // namespace velmora
