// SPDX-License-Identifier: MIT
#include "RepaymentTerm.h"

#include "ExactDecimal.h"
#include "FinanceError.h"

#include <string>

namespace velmora {

int StandardTermYears(const mpq_class& totalOwed) {
    return TermYearsUnder(RepaymentTermRuleOn(StandardTermsUntil), totalOwed);
}

TRepaymentTerm RepaymentTermFor(const mpq_class& totalOwed, const TCalendarDate& date,
                                std::optional<int> requestedYears, const mpq_class& otherEligible) {
    if (sgn(otherEligible) < 0) {
        throw EFinanceError("other eligible loans of " + FormatFixed(otherEligible, 2) +
                            ": expected 0 or more");
    }
    if (requestedYears) {
        if (*requestedYears < 1 || *requestedYears > LongestTermYears) {
            throw EFinanceError("a term of " + std::to_string(*requestedYears) +
                                " years: expected 1 to " + std::to_string(LongestTermYears));
        }
        // The rules leave no gap from the first one on: only an earlier date has none.
        const TTermRule* rule =
            RepaymentTermRules().front().From <= date ? &RepaymentTermRuleOn(date) : nullptr;
        const mpq_class counted =
            rule != nullptr ? AmountCountedForTerm(*rule, totalOwed, otherEligible) : totalOwed;
        return {*requestedYears, TTermBasis::Requested, rule, counted};
    }
    const TTermRule& rule = RepaymentTermRuleOn(date);
    const mpq_class counted = AmountCountedForTerm(rule, totalOwed, otherEligible);
    return {TermYearsUnder(rule, counted), TTermBasis::StandardTerm, &rule, counted};
}

TRepaymentTerm RepaymentTermFor(const mpq_class& totalOwed, const TCalendarDate& date,
                                std::optional<int> requestedYears) {
    return RepaymentTermFor(totalOwed, date, requestedYears, mpq_class(0));
}

} // namespace velmora
