// SPDX-License-Identifier: MIT
#pragma once

#include "ExactDebtRow.h"

#include <cstddef>
#include <gmpxx.h>
#include <optional>

namespace velmora {

/// Throws EFinanceError for a debt no loan can consolidate: a balance of 0 or less, a rate
/// below 0. The message names the figure by `places` where given, else as "row `number`".
void RefuseUnusableDebt(const mpq_class& balance, const mpq_class& rate, std::size_t number,
                        const TDebtPlaces* places);

/// The exact sums the consolidation and the offer figures are made of, added one debt at a
/// time as the debts are read, so no figure needs the debts kept.
class TConsolidationSums {
public:
    /// With `offerYears`, each debt's own level payment over that term is summed too, for
    /// comparing an offer over it; only for a term an offer may have (1 to LongestTermYears).
    explicit TConsolidationSums(std::optional<int> offerYears = std::nullopt);

    /// Adds one debt after refusing it as RefuseUnusableDebt does, naming it by `places`
    /// where given, else by its number in the order added.
    void Add(const mpq_class& balance, const mpq_class& rate, const TDebtPlaces* places = nullptr);

    /// Throws EFinanceError when no debt was added: a total of 0 has no rate.
    void RefuseEmpty() const;

    std::size_t Count() const { return m_count; }
    const mpq_class& Total() const { return m_total; }
    const mpq_class& Weighted() const { return m_weighted; } // Σ balance·rate
    const mpq_class& LowestRate() const { return m_lowestRate; }
    const mpq_class& HighestRate() const { return m_highestRate; }
    std::optional<int> OfferYears() const { return m_offerYears; }
    /// Σ each debt's level payment over the offer's term; 0 without an offer term.
    const mpz_class& KeepPaymentCents() const { return m_keepPaymentCents; }

private:
    std::optional<int> m_offerYears;
    int m_offerMonths = 0; // 0 where no payment over the term is summed
    std::size_t m_count = 0;
    mpq_class m_total;
    mpq_class m_weighted;
    mpq_class m_lowestRate;
    mpq_class m_highestRate;
    mpz_class m_keepPaymentCents;
};

} // namespace velmora
