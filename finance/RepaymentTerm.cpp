// SPDX-License-Identifier: MIT
#include "RepaymentTerm.h"

#include "FinanceError.h"

#include <array>
#include <string>

namespace velmora {

namespace {

struct TTermStep {
    long Below; // total owed, currency units
    int Years;
};

constexpr std::array<TTermStep, 5> TermSteps = {
    {{7500, 10}, {10000, 12}, {20000, 15}, {40000, 20}, {60000, 25}}};
constexpr int LongestStandardTerm = 30;
constexpr int TermAfterRulesChanged = 10;

} // namespace

int StandardTermYears(const mpq_class& totalOwed) {
    for (const TTermStep& step : TermSteps) {
        if (totalOwed < step.Below) {
            return step.Years;
        }
    }
    return LongestStandardTerm;
}

TRepaymentTerm RepaymentTermFor(const mpq_class& totalOwed, const TCalendarDate& date,
                                std::optional<int> requestedYears) {
    if (requestedYears) {
        if (*requestedYears < 1 || *requestedYears > LongestTermYears) {
            throw EFinanceError("a term of " + std::to_string(*requestedYears) +
                                " years: expected 1 to " + std::to_string(LongestTermYears));
        }
        return {*requestedYears, TTermBasis::Requested};
    }
    if (date <= StandardTermsUntil) {
        return {StandardTermYears(totalOwed), TTermBasis::StandardTerm};
    }
    return {TermAfterRulesChanged, TTermBasis::RulesChanged};
}

} // namespace velmora
