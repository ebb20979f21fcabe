// SPDX-License-Identifier: MIT
#include "RepaymentTermRules.h"

#include "ExactDecimal.h"
#include "FinanceError.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

constexpr std::array<TTermStep, 5> IndebtednessSteps = {
    {{"7500", 10}, {"10000", 12}, {"20000", 15}, {"40000", 20}, {"60000", 25}}};

constexpr std::array<TTermStep, 3> TieredSteps = {{{"25000", 10}, {"50000", 15}, {"100000", 20}}};

constexpr std::array<TTermRule, 2> Rules = {{
    {"terms by total education loan indebtedness: under 7,500: 10 years; under 10,000: 12; "
     "under 20,000: 15; under 40,000: 20; under 60,000: 25; else 30",
     {1998, 10, 1},
     {2026, 6, 30},
     IndebtednessSteps,
     30,
     true,
     "50",
     "Direct Consolidation Loan standard repayment plan: \"a fixed amount of at least $50 each "
     "month\" over 10 to 30 years by total education loan indebtedness, in which \"the maximum "
     "amount of other student loan debt that may be considered ... may not exceed the loan amount "
     "you are consolidating\" (Federal Student Aid's Standard Repayment Plan text, read in a "
     "reproduction; archived Direct Loan FAQ on Total Education Indebtedness, 2009: 8,500 "
     "consolidated with 30,500 outside counts 17,000, 15 years; 26,000 with 13,000 outside "
     "counts 39,000, 20 years). The $50 floor is "
     "34 CFR 685.208(b)(3) for the standard plan (text as revised July 1, 2002); the paragraph "
     "of 34 CFR 685.208 for the consolidation plan's own terms was not confirmed, nor the first "
     "date the table applied"},
    {"tiered standard repayment plan for loans made on or after 2026-07-01: under 25,000: 10 "
     "years; under 50,000: 15; under 100,000: 20; else 25",
     {2026, 7, 1},
     {9999, 12, 31},
     TieredSteps,
     25,
     false,
     "",
     "Public Law 119-21 (2025), title VIII, section 82001, amending section 455(d) of the Higher "
     "Education Act of 1965 (20 U.S.C. 1087e(d)): the older plans of 1087e(d)(1) only for a "
     "borrower with no loan made on or after July 1, 2026, and a new standard repayment plan "
     "for loans made from that date, consolidation loans included; the bands as universities' "
     "financial aid offices publish them (less than $25,000: 10 years; $25,000 to $49,999: 15; "
     "$50,000 to $99,999: 20; $100,000 or more: 25). Not confirmed from the statute's own text: "
     "the bands themselves, whether the amount counted is the outstanding principal when the "
     "loans enter repayment, whether other loans count (here: only the amount consolidated), "
     "and any minimum payment (here: none)"},
}};

} // namespace

std::span<const TTermRule> RepaymentTermRules() {
    return Rules;
}

const TTermRule& RepaymentTermRuleOn(const TCalendarDate& date) {
    for (const TTermRule& rule : Rules) {
        if (rule.From <= date && date <= rule.Until) {
            return rule;
        }
    }
    throw EFinanceError("no repayment term rule for " + FormatIsoDate(date) +
                        ": the rules start on " + FormatIsoDate(Rules.front().From));
}

mpq_class AmountCountedForTerm(const TTermRule& rule, const mpq_class& consolidated,
                               const mpq_class& otherEligible) {
    if (!rule.CountsOtherEligible) {
        return consolidated;
    }
    return consolidated + std::min(otherEligible, consolidated);
}

int TermYearsUnder(const TTermRule& rule, const mpq_class& counted) {
    for (const TTermStep& step : rule.Steps) {
        if (counted < ParseExactDecimal(step.Below)) {
            return step.Years;
        }
    }
    return rule.YearsAtOrAbove;
}

} // namespace velmora
