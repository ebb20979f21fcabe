// SPDX-License-Identifier: MIT
#include "PayoffReport.h"

#include "CsvWriter.h"
#include "JsonWriter.h"
#include "core/Utf8.h"
#include "finance/ExactDecimal.h"
#include "finance/GmpInt64.h"

namespace velmora {

namespace {

// The schedule is for programs, which take a bare line feed.
constexpr std::string_view CsvLineEnd = "\n";

constexpr std::string_view ModelText =
    "Monthly model: each month every open debt is charged interest once (balance x rate / 1200, "
    "rounded to cents, halves away from zero); each then gets its own minimum, or what is left "
    "of it; the rest of the budget goes to the first debt still owing in the chosen order, and "
    "money freed by a cleared debt rolls on in the same month.\n";

constexpr std::string_view EstimateText =
    "These figures are an estimate; the lender decides the interest charged and the payments.\n";

std::string Money(TCents cents, const TNumberFormat& numbers) {
    return FormatCents(MpzOf(cents), numbers);
}

std::string PlainMoney(TCents cents) {
    return FormatCents(MpzOf(cents));
}

std::string_view OrderRule(TPayoffOrder order) {
    switch (order) {
    case TPayoffOrder::Avalanche:
        return "highest rate first, ties to the smaller balance";
    case TPayoffOrder::Snowball:
        return "smallest balance first, ties to the higher rate";
    case TPayoffOrder::Input:
        return "in the order given";
    }
    return {};
}

std::string_view RefusalName(TPlanOutcome outcome) {
    switch (outcome) {
    case TPlanOutcome::BelowMinimums:
        return "below_minimums";
    case TPlanOutcome::NeverFinishes:
        return "never_finishes";
    case TPlanOutcome::TooLong:
        return "too_long";
    case TPlanOutcome::Finished:
        break;
    }
    return "finished";
}

std::string RefusalText(const TPayoffAnalysis& a, const TNumberFormat& numbers) {
    const std::string budget = Money(a.Budget, numbers);
    switch (a.Refusal) {
    case TPlanOutcome::BelowMinimums:
        return "No plan: the budget of " + budget + " is below the minimums due, " +
               Money(a.FirstMonthMinimums, numbers) + " a month.\n";
    case TPlanOutcome::NeverFinishes:
        return "No plan: with " + budget +
               " a month the interest keeps every debt from going down; it never finishes.\n";
    case TPlanOutcome::TooLong:
        return "No plan: " + budget + " a month does not clear the debts within " +
               std::to_string(PlanHorizonMonths) + " months.\n";
    case TPlanOutcome::Finished:
        break;
    }
    return {};
}

std::string OutcomeCell(const std::optional<TOrderedPlan>& plan, bool interest,
                        const TNumberFormat& numbers) {
    if (!plan || plan->Run.Outcome != TPlanOutcome::Finished) {
        return "does not finish";
    }
    return interest ? Money(plan->Run.TotalInterest, numbers)
                    : "month " + std::to_string(plan->Run.Months);
}

std::string Padded(std::string text, std::size_t width) {
    const std::size_t length = Utf8CharacterCount(text);
    if (length < width) {
        text.append(width - length, ' ');
    }
    return text;
}

std::string JsonOutcome(const std::optional<TOrderedPlan>& plan) {
    if (!plan || plan->Run.Outcome != TPlanOutcome::Finished) {
        return "null";
    }
    return "{\"debtFreeMonth\":" + std::to_string(plan->Run.Months) + ",\"totalInterest\":\"" +
           PlainMoney(plan->Run.TotalInterest) + "\"}";
}

// Reruns the plan to hand each month's entries to `entry` without holding the whole schedule.
template <typename TEntryWriter>
void ForEachScheduleEntry(const TPayoffLedger& ledger, const TOrderedPlan& plan, TCents budget,
                          TEntryWriter entry) {
    const TScheduleSink sink = entry;
    RunPlan(ledger, budget, plan.Sequence, {true, PlanHorizonMonths}, &sink);
}

} // namespace

std::string_view PayoffOrderName(TPayoffOrder order) {
    switch (order) {
    case TPayoffOrder::Avalanche:
        return "avalanche";
    case TPayoffOrder::Snowball:
        return "snowball";
    case TPayoffOrder::Input:
        return "input";
    }
    return {};
}

std::string RenderPayoffText(const TPayoffLedger& ledger, const TPayoffAnalysis& a,
                             const TNumberFormat& numbers) {
    const auto money = [&numbers](TCents cents) { return Money(cents, numbers); };
    std::string text(ModelText);
    text += "Budget: " + money(a.Budget) +
            " a month; order: " + std::string(PayoffOrderName(a.Order)) + " (" +
            std::string(OrderRule(a.Order)) + ")\n";
    text += "Interest in month 1: " + money(a.FirstMonthInterest) + "\n";
    if (!a.Plan) {
        text += RefusalText(a, numbers);
        text += "Interest-only payment: " + money(a.FirstMonthInterest) + " a month.\n";
        text += "A budget of " + money(a.FallbackBudget) + " a month clears every debt in " +
                std::to_string(FallbackTermMonths) + " months (" +
                std::string(PayoffOrderName(a.Order)) +
                " order, the whole budget by that order, minimums aside).\n";
        text += EstimateText;
        return text;
    }

    const TPlanRun& run = a.Plan->Run;
    text += "\nDebts:\n";
    for (std::size_t k = 0; k < ledger.Debts.size(); ++k) {
        const TLedgerDebt& debt = ledger.Debts[k];
        text += std::to_string(k + 1) + ". " + debt.Description + ": " + money(debt.Balance) +
                " at " + FormatExactDecimal(debt.Rate, numbers) + " %, minimum " +
                money(debt.Minimum) + "; cleared in month " +
                std::to_string(run.Debts[k].PayoffMonth) + ", interest " +
                money(run.Debts[k].Interest) + "\n";
    }
    text += "\nDebt-free in month " + std::to_string(run.Months) + "; total interest " +
            money(run.TotalInterest) + ".\n\n";

    constexpr std::size_t LabelWidth = 16;
    constexpr std::size_t CellWidth = 18;
    text += Padded("", LabelWidth) + Padded("avalanche", CellWidth) + "snowball\n";
    text += Padded("Debt-free", LabelWidth) +
            Padded(OutcomeCell(a.Avalanche, false, numbers), CellWidth) +
            OutcomeCell(a.Snowball, false, numbers) + "\n";
    text += Padded("Total interest", LabelWidth) +
            Padded(OutcomeCell(a.Avalanche, true, numbers), CellWidth) +
            OutcomeCell(a.Snowball, true, numbers) + "\n";
    text += EstimateText;
    return text;
}

std::string RenderPayoffCsv(const TPayoffLedger& ledger, const TPayoffAnalysis& a) {
    if (!a.Plan) {
        return CsvRecord({"result", "interest_only", "fallback_budget", "fallback_months"},
                         CsvLineEnd) +
               CsvRecord({RefusalName(a.Refusal), PlainMoney(a.FirstMonthInterest),
                          PlainMoney(a.FallbackBudget), std::to_string(FallbackTermMonths)},
                         CsvLineEnd);
    }
    std::string csv =
        CsvRecord({"month", "debt", "description", "interest", "payment", "balance"}, CsvLineEnd);
    ForEachScheduleEntry(ledger, *a.Plan, a.Budget, [&csv, &ledger](const TScheduleEntry& e) {
        csv += CsvRecord({std::to_string(e.Month), std::to_string(e.Debt + 1),
                          ledger.Debts[e.Debt].Description, PlainMoney(e.Interest),
                          PlainMoney(e.Payment), PlainMoney(e.Balance)},
                         CsvLineEnd);
    });
    return csv;
}

std::string RenderPayoffJson(const TPayoffLedger& ledger, const TPayoffAnalysis& a) {
    std::string json = "{\"budget\":\"" + PlainMoney(a.Budget) + "\",\"order\":\"" +
                       std::string(PayoffOrderName(a.Order)) + "\",\"interestOnly\":\"" +
                       PlainMoney(a.FirstMonthInterest) + "\",";
    if (!a.Plan) {
        json += "\"plan\":null,\"reason\":\"" + std::string(RefusalName(a.Refusal)) +
                "\",\"fallbackBudget\":\"" + PlainMoney(a.FallbackBudget) +
                "\",\"fallbackMonths\":" + std::to_string(FallbackTermMonths) + "}\n";
        return json;
    }
    const TPlanRun& run = a.Plan->Run;
    json += "\"plan\":{\"debtFreeMonth\":" + std::to_string(run.Months) + ",\"totalInterest\":\"" +
            PlainMoney(run.TotalInterest) + "\",\"debts\":[";
    for (std::size_t k = 0; k < ledger.Debts.size(); ++k) {
        json += std::string(k == 0 ? "" : ",") + "{\"debt\":" + std::to_string(k + 1) +
                ",\"description\":" + JsonString(ledger.Debts[k].Description) +
                ",\"payoffMonth\":" + std::to_string(run.Debts[k].PayoffMonth) +
                ",\"interest\":\"" + PlainMoney(run.Debts[k].Interest) + "\"}";
    }
    json += "]},\"comparison\":{\"avalanche\":" + JsonOutcome(a.Avalanche) +
            ",\"snowball\":" + JsonOutcome(a.Snowball) + "},\"schedule\":[";
    bool first = true;
    ForEachScheduleEntry(ledger, *a.Plan, a.Budget, [&json, &first](const TScheduleEntry& e) {
        json += std::string(first ? "" : ",") + "{\"month\":" + std::to_string(e.Month) +
                ",\"debt\":" + std::to_string(e.Debt + 1) + ",\"interest\":\"" +
                PlainMoney(e.Interest) + "\",\"payment\":\"" + PlainMoney(e.Payment) +
                "\",\"balance\":\"" + PlainMoney(e.Balance) + "\"}";
        first = false;
    });
    json += "]}\n";
    return json;
}

} // namespace velmora
