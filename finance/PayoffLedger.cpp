// SPDX-License-Identifier: MIT
#include "PayoffLedger.h"

#include "FinanceError.h"

#include <string>

namespace velmora {

namespace {

constexpr long MonthsPerYearTimesPercent = 1200;

std::int64_t FittingInteger(const mpz_class& value, const std::string& what) {
    if (mpz_fits_slong_p(value.get_mpz_t()) == 0) {
        throw EFinanceError(what + ": too many digits for the plan");
    }
    return static_cast<std::int64_t>(value.get_si());
}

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
    ledger.RateNumerator = FittingInteger(debt.Rate.get_num(), row + ": the rate");
    ledger.MonthlyDenominator = FittingInteger(
        mpz_class(debt.Rate.get_den() * MonthsPerYearTimesPercent), row + ": the rate");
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
