// SPDX-License-Identifier: MIT
#include "PayoffLedger.h"

#include "FinanceError.h"
#include "GmpInt64.h"

#include <string>

namespace velmora {

namespace {

constexpr long MonthsPerYearTimesPercent = 1200;

TLedgerDebt LedgerDebt(const TPayoffDebt& debt, const TDebtPlaces& places) {
    TLedgerDebt ledger;
    ledger.Description = debt.Description;
    ledger.Rate = debt.Rate;
    ledger.Balance = ExactCents(debt.Balance, places.Balance + ": the balance");
    if (ledger.Balance <= 0) {
        throw EFinanceError(places.Balance +
                            ": a balance of 0 or less; every debt of a plan is owed");
    }
    ledger.Minimum = ExactCents(debt.Minimum, places.Minimum + ": the minimum");
    if (ledger.Minimum < 0) {
        throw EFinanceError(places.Minimum + ": a minimum below 0");
    }
    if (sgn(debt.Rate) < 0) {
        throw EFinanceError(places.Rate + ": a rate below 0 %");
    }
    const mpz_class monthlyDenominator = debt.Rate.get_den() * MonthsPerYearTimesPercent;
    if (FitsInt64(debt.Rate.get_num()) && FitsInt64(monthlyDenominator)) {
        ledger.RateNumerator = Int64Of(debt.Rate.get_num());
        ledger.MonthlyDenominator = Int64Of(monthlyDenominator);
    } else {
        ledger.RateNumerator = 0;
        ledger.MonthlyDenominator = 0;
    }
    return ledger;
}

} // namespace

TPayoffLedger PreparePayoffLedger(std::span<const TPayoffDebt> debts) {
    std::vector<TDebtPlaces> places;
    places.reserve(debts.size());
    for (std::size_t n = 0; n < debts.size(); ++n) {
        const std::string row = "row " + std::to_string(n + 1);
        places.push_back({row, row, row});
    }
    return PreparePayoffLedger(debts, places);
}

TPayoffLedger PreparePayoffLedger(std::span<const TPayoffDebt> debts,
                                  std::span<const TDebtPlaces> places) {
    if (debts.empty()) {
        throw EFinanceError("no debts to plan");
    }
    if (places.size() != debts.size()) {
        throw EFinanceError("a place for each debt is needed, " + std::to_string(places.size()) +
                            " given for " + std::to_string(debts.size()));
    }
    TPayoffLedger ledger;
    ledger.Debts.reserve(debts.size());
    for (std::size_t n = 0; n < debts.size(); ++n) {
        ledger.Debts.push_back(LedgerDebt(debts[n], places[n]));
    }
    return ledger;
}

} // namespace velmora
