// SPDX-License-Identifier: MIT
#include "PayoffLedger.h"

#include "FinanceError.h"
#include "GmpInt64.h"

#include <string>

namespace velmora {

namespace {

constexpr long MonthsPerYearTimesPercent = 1200;

TLedgerDebt LedgerDebt(const TPayoffDebt& debt, const std::string& row) {
    TLedgerDebt ledger;
    ledger.Description = debt.Description;
    ledger.Rate = debt.Rate;
    ledger.Balance = ExactCents(debt.Balance, row + ": the balance");
    if (ledger.Balance <= 0) {
        throw EFinanceError(row + ": a balance of 0 or less; every debt of a plan is owed");
    }
    ledger.Minimum = ExactCents(debt.Minimum, row + ": the minimum");
    if (ledger.Minimum < 0) {
        throw EFinanceError(row + ": a minimum below 0");
    }
    if (sgn(debt.Rate) < 0) {
        throw EFinanceError(row + ": a rate below 0 %");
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
    if (debts.empty()) {
        throw EFinanceError("no debts to plan");
    }
    TPayoffLedger ledger;
    ledger.Debts.reserve(debts.size());
    for (std::size_t n = 0; n < debts.size(); ++n) {
        ledger.Debts.push_back(LedgerDebt(debts[n], "row " + std::to_string(n + 1)));
    }
    return ledger;
}

} // namespace velmora
