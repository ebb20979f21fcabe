// SPDX-License-Identifier: MIT
#include "ConsolidationSums.h"

#include "ExactDecimal.h"
#include "FinanceError.h"
#include "LevelPayment.h"
#include "RepaymentTerm.h"

#include <string>

namespace velmora {

namespace {

constexpr int MonthsPerYear = 12;

} // namespace

void RefuseUnusableDebt(const mpq_class& balance, const mpq_class& rate, std::size_t number,
                        const TDebtPlaces* places) {
    const auto place = [&](const std::string TDebtPlaces::*figure) {
        return places != nullptr ? places->*figure : "row " + std::to_string(number);
    };
    if (sgn(balance) <= 0) {
        throw EFinanceError(place(&TDebtPlaces::Balance) + ": a balance of " +
                            FormatFixed(balance, 2) +
                            "; every balance must be above 0 to consolidate");
    }
    if (sgn(rate) < 0) {
        throw EFinanceError(place(&TDebtPlaces::Rate) + ": a rate below 0 %");
    }
}

TConsolidationSums::TConsolidationSums(std::optional<int> offerYears) : m_offerYears(offerYears) {
    // A term no offer may have is refused by the comparison; nothing is summed for it here.
    if (offerYears && *offerYears >= 1 && *offerYears <= LongestTermYears) {
        m_offerMonths = *offerYears * MonthsPerYear;
    }
}

void TConsolidationSums::Add(const mpq_class& balance, const mpq_class& rate,
                             const TDebtPlaces* places) {
    RefuseUnusableDebt(balance, rate, m_count + 1, places);
    if (m_count == 0 || rate < m_lowestRate) {
        m_lowestRate = rate;
    }
    if (m_count == 0 || rate > m_highestRate) {
        m_highestRate = rate;
    }
    ++m_count;
    m_total += balance;
    m_weighted += balance * rate;
    if (m_offerMonths > 0) {
        m_keepPaymentCents += LevelMonthlyPaymentCents(balance, rate, m_offerMonths);
    }
}

void TConsolidationSums::RefuseEmpty() const {
    if (m_count == 0) {
        throw EFinanceError("no debts: a total of 0 has no consolidation rate");
    }
}

} // namespace velmora
