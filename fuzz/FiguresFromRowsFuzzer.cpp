// SPDX-License-Identifier: MIT
// The consolidation and payoff figures for any rows the CSV or JSON reader accepts from
// arbitrary bytes, with a budget taken from the input: every figure is given or refused with
// the finance or input error, nothing else; every finished plan reconciles to the cent, debt
// by debt and month by month; the offer's break-even rate is the edge it claims to be.
#include "cli/ExactInput.h"
#include "finance/Consolidation.h"
#include "finance/ConsolidationSums.h"
#include "finance/FinanceError.h"
#include "finance/LevelPayment.h"
#include "finance/OfferComparison.h"
#include "finance/PayoffAnalysis.h"
#include "formats/CsvRowReader.h"
#include "formats/InputErrors.h"
#include "formats/JsonRowReader.h"

#include <QBuffer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;

void Require(bool condition, const char* invariant) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

// A few debts and short numbers keep one input's plans to a fraction of a second; the
// figures' rules are the same for ten thousand debts as for six.
constexpr std::size_t MostDebts = 6;
constexpr std::size_t MostInputBytes = 4096;
constexpr std::size_t HeaderBytes = 4;

std::vector<TInputRow> ReadRows(bool json, const std::string& bytes) {
    TReaderSetup setup;
    setup.Limits = {24, 256, 8, MostInputBytes};
    std::unique_ptr<TRowReader> reader;
    if (json) {
        reader = std::make_unique<TJsonRowReader>(QByteArray::fromStdString(bytes),
                                                  TReaderOptions{true}, setup);
    } else {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(QByteArray::fromStdString(bytes));
        buffer->open(QIODevice::ReadOnly);
        reader = std::make_unique<TCsvRowReader>(std::move(buffer), TReaderOptions{true}, setup);
    }
    std::vector<TInputRow> rows;
    TInputRow row;
    while (rows.size() < MostDebts && reader->Next(row)) {
        rows.push_back(row);
    }
    return rows;
}

// Opening balance + interest − payments is 0 for every debt cleared, and the plan's payments
// are its balances and its interest.
void RequireReconciled(const TPayoffLedger& ledger, const TPlanRun& run) {
    if (run.Outcome != TPlanOutcome::Finished) {
        return;
    }
    Require(run.Debts.size() == ledger.Debts.size(), "an outcome for every debt");
    TCents interest = 0;
    TCents paid = 0;
    TCents opening = 0;
    for (std::size_t i = 0; i < ledger.Debts.size(); ++i) {
        const TDebtOutcome& debt = run.Debts[i];
        Require(debt.PayoffMonth >= 1 && debt.PayoffMonth <= run.Months,
                "every debt of a finished plan is cleared within it");
        Require(ledger.Debts[i].Balance + debt.Interest - debt.Paid == 0,
                "a debt's opening balance and interest are what was paid on it");
        interest += debt.Interest;
        paid += debt.Paid;
        opening += ledger.Debts[i].Balance;
    }
    Require(interest == run.TotalInterest, "the plan's interest is its debts' interest");
    Require(paid == opening + interest, "the plan's payments are its balances and its interest");
}

// Month by month: each entry's balance is the one before with the month's interest added and
// its payment taken, and a debt is paid no more than it owes.
void RequireScheduleReconciled(const TPayoffLedger& ledger, TCents budget,
                               const TOrderedPlan& plan) {
    std::vector<TCents> owed;
    for (const TLedgerDebt& debt : ledger.Debts) {
        owed.push_back(debt.Balance);
    }
    const TScheduleSink sink = [&](const TScheduleEntry& entry) {
        Require(entry.Debt < owed.size(), "an entry names a debt of the plan");
        Require(entry.Interest >= 0 && entry.Payment >= 0, "no negative interest or payment");
        Require(owed[entry.Debt] + entry.Interest - entry.Payment == entry.Balance,
                "a month's balance is the last one with its interest and payment");
        Require(entry.Balance >= 0, "no debt is paid more than it owes");
        owed[entry.Debt] = entry.Balance;
    };
    const TPlanRun run = RunPlan(ledger, budget, plan.Sequence, {true, PlanHorizonMonths}, &sink);
    Require(run.Outcome == plan.Run.Outcome && run.Months == plan.Run.Months &&
                run.TotalInterest == plan.Run.TotalInterest,
            "the schedule is the plan's");
    if (run.Outcome == TPlanOutcome::Finished) {
        for (const TCents balance : owed) {
            Require(balance == 0, "a finished plan's schedule ends owing nothing");
        }
    }
}

void CheckPayoff(const std::vector<TInputRow>& rows, const std::uint8_t* header) {
    std::vector<TPayoffDebt> debts;
    mpq_class minimums;
    mpq_class balances;
    for (const TInputRow& row : rows) {
        if (!row.Minimum) {
            return;
        }
        debts.push_back({row.Description, ExactNumberOf(row.Balance, row.BalancePlace, "balance"),
                         ExactNumberOf(row.Rate, row.RatePlace, "rate"),
                         ExactNumberOf(*row.Minimum, row.MinimumPlace, "minimum")});
        minimums += debts.back().Minimum;
        balances += debts.back().Balance;
    }
    const TPayoffLedger ledger = PreparePayoffLedger(debts);
    // From well below the minimums to a good share of what is owed, in cents.
    const mpq_class share(header[1], 128);
    const mpq_class budgetUnits = minimums * share + balances * mpq_class(header[2], 1024);
    const mpz_class budgetCents = mpz_class(budgetUnits * 100);
    if (!budgetCents.fits_slong_p()) {
        return;
    }
    const TCents budget = budgetCents.get_si();
    const TPayoffOrder order = static_cast<TPayoffOrder>(header[3] % 3);
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, budget, order);
    for (const std::optional<TOrderedPlan>& plan :
         {analysis.Plan, analysis.Avalanche, analysis.Snowball}) {
        if (plan) {
            RequireReconciled(ledger, plan->Run);
        }
    }
    if (analysis.MinimumsOnly) {
        RequireReconciled(ledger, analysis.MinimumsOnly->Run);
    }
    if (analysis.Plan) {
        RequireScheduleReconciled(ledger, budget, *analysis.Plan);
    }
}

void CheckConsolidation(const std::vector<TInputRow>& rows, const std::uint8_t* header) {
    const int offerYears = 1 + header[1] % 50;
    TConsolidationSums sums(offerYears);
    mpq_class total;
    for (const TInputRow& row : rows) {
        const mpq_class balance = ExactNumberOf(row.Balance, row.BalancePlace, "balance");
        sums.Add(balance, ExactNumberOf(row.Rate, row.RatePlace, "rate"));
        total += balance;
    }
    const TConsolidation consolidation = Consolidate(sums, {2024, 1, 1}, std::nullopt, 0);
    Require(consolidation.Total == total, "the total is every balance");
    Require(consolidation.LowestRate <= consolidation.Average &&
                consolidation.Average <= consolidation.HighestRate,
            "the average lies between the lowest and the highest rate");

    const mpq_class offerRate(header[2], 8);
    const TOfferComparison offer = CompareOffer(sums, offerRate);
    Require(offer.SavingCents == offer.KeepInterestCents - offer.OfferInterestCents,
            "the saving is the difference of the interest");
    const int months = offerYears * 12;
    if (offer.BreakEvenRate) {
        Require(LevelMonthlyPaymentCents(offer.Total, *offer.BreakEvenRate, months) <
                    offer.KeepPaymentCents,
                "an offer at the break-even rate saves");
        Require(LevelMonthlyPaymentCents(offer.Total, *offer.BreakEvenRate + mpq_class(1, 1000),
                                         months) >= offer.KeepPaymentCents,
                "an offer a thousandth above the break-even rate does not save");
    } else {
        Require(LevelMonthlyPaymentCents(offer.Total, 0, months) >= offer.KeepPaymentCents,
                "no break-even rate only where not even 0 % saves");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first bytes choose the reader and the figures, the budget and the offer; the rest
    // is the file.
    if (size < HeaderBytes || size > HeaderBytes + MostInputBytes) {
        return 0;
    }
    const std::string bytes(reinterpret_cast<const char*>(data + HeaderBytes), size - HeaderBytes);
    std::vector<TInputRow> rows;
    try {
        rows = ReadRows((data[0] & 1) != 0, bytes);
    } catch (const EInputError&) {
        return 0;
    }
    try {
        if ((data[0] & 2) != 0) {
            CheckPayoff(rows, data);
        } else {
            CheckConsolidation(rows, data);
        }
    } catch (const EFinanceError&) {
    } catch (const EInputError&) {
    }
    return 0;
}
