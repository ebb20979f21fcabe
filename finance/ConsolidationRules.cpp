// SPDX-License-Identifier: MIT
#include "ConsolidationRules.h"

#include "ExactDecimal.h"
#include "FinanceError.h"

#include <array>

namespace velmora {

namespace {

constexpr std::array<TConsolidationRule, 2> Rules = {{
    {"the weighted average rounded up to the next 1/8 %, at most 8.25 %",
     {1998, 10, 1},
     {2013, 6, 30},
     "0.125",
     "8.25",
     "Higher Education Act of 1965, consolidation loan rate as amended in 1998, for "
     "applications from 1998-10-01 to 2013-06-30"},
    {"the weighted average rounded up to the next 1/8 %, no cap",
     {2013, 7, 1},
     {9999, 12, 31},
     "0.125",
     "",
     "Higher Education Act of 1965 as amended by Public Law 113-28 (2013), for applications "
     "from 2013-07-01"},
}};

mpq_class CeilingMultiple(const mpq_class& value, const mpq_class& step) {
    const mpq_class steps = value / step;
    mpz_class whole;
    mpz_cdiv_q(whole.get_mpz_t(), steps.get_num_mpz_t(), steps.get_den_mpz_t());
    return mpq_class(whole) * step;
}

} // namespace

std::span<const TConsolidationRule> ConsolidationRules() {
    return Rules;
}

const TConsolidationRule& ConsolidationRuleOn(const TCalendarDate& date) {
    for (const TConsolidationRule& rule : Rules) {
        if (rule.From <= date && date <= rule.Until) {
            return rule;
        }
    }
    throw EFinanceError("no consolidation rule for " + FormatIsoDate(date) +
                        ": the rules start on " + FormatIsoDate(Rules.front().From));
}

mpq_class ConsolidationRate(const mpq_class& averagePercent, const TConsolidationRule& rule) {
    mpq_class rate = CeilingMultiple(averagePercent, ParseExactDecimal(rule.StepPercent));
    if (rule.CapPercent.empty()) {
        return rate;
    }
    const mpq_class cap = ParseExactDecimal(rule.CapPercent);
    return rate > cap ? cap : rate;
}

} // namespace velmora
