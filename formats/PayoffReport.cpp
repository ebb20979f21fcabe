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

std::string Calendar(const TCalendarMonth& start, int month) {
    return FormatIsoMonth(PlanMonth(start, month));
}

// "2029-04 (month 27)": where a person reads a plan month.
std::string MonthText(const TCalendarMonth& start, int month) {
    return Calendar(start, month) + " (month " + std::to_string(month) + ")";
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
    const std::string name(RefusalName(a.Refusal));
    switch (a.Refusal) {
    case TPlanOutcome::BelowMinimums:
        return "No plan (" + name + "): the budget of " + budget + " is below the minimums due, " +
               Money(a.FirstMonthMinimums, numbers) + " a month.\n";
    case TPlanOutcome::NeverFinishes:
        return "No plan (" + name + "): with " + budget + " a month there comes a month, within " +
               std::to_string(PlanHorizonMonths) +
               ", in which every open debt is charged at least what it is paid, so none goes "
               "down again; it never finishes.\n";
    case TPlanOutcome::TooLong:
        return "No plan (" + name + "): " + budget + " a month does not clear the debts within " +
               std::to_string(PlanHorizonMonths) +
               " months, though some debt goes down every month.\n";
    case TPlanOutcome::Finished:
        break;
    }
    return {};
}

std::string SuggestionText(const TPayoffAnalysis& a, const TCalendarMonth& start,
                           const TNumberFormat& numbers) {
    const TSuggestedBudget& s = a.Suggestion;
    return "A budget of " + Money(s.Budget, numbers) + " a month" +
           (s.RaisedToMinimums ? ", the minimums due," : "") + " clears every debt in " +
           std::to_string(s.Months) + " months, debt-free in " + Calendar(start, s.Months) + " (" +
           std::string(PayoffOrderName(a.Order)) +
           " order, each debt its minimum and the rest by that order).\n";
}

std::string MinimumsOnlyText(const TPayoffAnalysis& a, const TCalendarMonth& start,
                             const TNumberFormat& numbers) {
    if (!a.MinimumsOnly) {
        return {};
    }
    const TPlanRun& run = a.MinimumsOnly->Run;
    switch (run.Outcome) {
    case TPlanOutcome::Finished:
        break;
    case TPlanOutcome::TooLong:
        return "Paying only the minimums does not clear the debts within " +
               std::to_string(PlanHorizonMonths) + " months.\n";
    case TPlanOutcome::NeverFinishes:
    case TPlanOutcome::BelowMinimums:
        return "Paying only the minimums never finishes: the minimums do not cover the "
               "interest.\n";
    }
    std::string text = "Paying only the minimums (" + Money(a.MinimumsOnly->Budget, numbers) +
                       " a month at most): debt-free in " + MonthText(start, run.Months) +
                       ", interest " + Money(run.TotalInterest, numbers) + ".";
    if (const std::optional<TPlanSavings> savings = SavingsAgainstMinimums(a)) {
        text += " This budget saves " + std::to_string(savings->Months) + " months and " +
                Money(savings->Interest, numbers) + " of interest.";
    }
    return text + "\n";
}

std::string OutcomeCell(const std::optional<TOrderedPlan>& plan, bool interest,
                        const TCalendarMonth& start, const TNumberFormat& numbers) {
    if (!plan || plan->Run.Outcome != TPlanOutcome::Finished) {
        return "does not finish";
    }
    return interest ? Money(plan->Run.TotalInterest, numbers) : MonthText(start, plan->Run.Months);
}

std::string Padded(std::string text, std::size_t width) {
    const std::size_t length = Utf8CharacterCount(text);
    if (length < width) {
        text.append(width - length, ' ');
    }
    return text;
}

std::string RightAligned(const std::string& text, std::size_t width) {
    const std::size_t length = Utf8CharacterCount(text);
    return length < width ? std::string(width - length, ' ') + text : text;
}

std::string ComparisonTable(const TPayoffAnalysis& a, const TCalendarMonth& start,
                            const TNumberFormat& numbers) {
    constexpr std::size_t LabelWidth = 16;
    constexpr std::size_t CellWidth = 22; // "9999-12 (month 1200)" and two blanks
    return Padded("", LabelWidth) + Padded("avalanche", CellWidth) + "snowball\n" +
           Padded("Debt-free", LabelWidth) +
           Padded(OutcomeCell(a.Avalanche, false, start, numbers), CellWidth) +
           OutcomeCell(a.Snowball, false, start, numbers) + "\n" +
           Padded("Total interest", LabelWidth) +
           Padded(OutcomeCell(a.Avalanche, true, start, numbers), CellWidth) +
           OutcomeCell(a.Snowball, true, start, numbers) + "\n";
}

// Reruns the plan to hand each month's entries to `entry` without holding the whole schedule.
template <typename TEntryWriter>
void ForEachScheduleEntry(const TPayoffLedger& ledger, const TOrderedPlan& plan, TCents budget,
                          TEntryWriter entry) {
    const TScheduleSink sink = entry;
    RunPlan(ledger, budget, plan.Sequence, {true, PlanHorizonMonths}, &sink);
}

// One line per open debt and month, the month named on its first line only: the width stays
// the same however many debts there are; the debts' numbers are those of the list above.
std::string ScheduleTable(const TPayoffLedger& ledger, const TPayoffAnalysis& a,
                          const TCalendarMonth& start, const TNumberFormat& numbers) {
    constexpr std::size_t MonthWidth = 5;
    constexpr std::size_t CalendarWidth = 9; // "2029-04" and two blanks
    constexpr std::size_t DebtWidth = 5;
    constexpr std::size_t MoneyWidth = 15;
    std::string text = "\nSchedule:\n" + RightAligned("Month", MonthWidth) + "  " +
                       Padded("Calendar", CalendarWidth) + RightAligned("Debt", DebtWidth) +
                       RightAligned("Interest", MoneyWidth) + RightAligned("Payment", MoneyWidth) +
                       RightAligned("Balance", MoneyWidth) + "\n";
    int lastMonth = 0;
    ForEachScheduleEntry(ledger, *a.Plan, a.Budget, [&](const TScheduleEntry& e) {
        const bool first = e.Month != lastMonth;
        lastMonth = e.Month;
        text += (first ? RightAligned(std::to_string(e.Month), MonthWidth) + "  " +
                             Padded(Calendar(start, e.Month), CalendarWidth)
                       : std::string(MonthWidth + 2 + CalendarWidth, ' ')) +
                RightAligned(std::to_string(e.Debt + 1), DebtWidth) +
                RightAligned(Money(e.Interest, numbers), MoneyWidth) +
                RightAligned(Money(e.Payment, numbers), MoneyWidth) +
                RightAligned(Money(e.Balance, numbers), MoneyWidth) + "\n";
    });
    return text;
}

std::string JsonMonth(const TCalendarMonth& start, int month) {
    return "\"" + Calendar(start, month) + "\"";
}

std::string JsonOutcome(const std::optional<TPlanRun>& run, const TCalendarMonth& start) {
    if (!run || run->Outcome != TPlanOutcome::Finished) {
        return "null";
    }
    return "{\"debtFreeMonth\":" + std::to_string(run->Months) +
           ",\"debtFreeCalendarMonth\":" + JsonMonth(start, run->Months) + ",\"totalInterest\":\"" +
           PlainMoney(run->TotalInterest) + "\"}";
}

std::optional<TPlanRun> RunOf(const std::optional<TOrderedPlan>& plan) {
    return plan ? std::optional<TPlanRun>(plan->Run) : std::nullopt;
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
                             const TPayoffTextOptions& options, const TNumberFormat& numbers) {
    const auto money = [&numbers](TCents cents) { return Money(cents, numbers); };
    const TCalendarMonth& start = options.Start;
    const std::string budgetLine = "Budget: " + money(a.Budget) + " a month from " +
                                   FormatIsoMonth(start) +
                                   "; order: " + std::string(PayoffOrderName(a.Order)) + " (" +
                                   std::string(OrderRule(a.Order)) + ")\n";
    const std::string interestLine = "Interest in month 1: " + money(a.FirstMonthInterest) + "\n";
    if (!a.Plan) {
        std::string text = RefusalText(a, numbers) + SuggestionText(a, start, numbers) + "\n" +
                           budgetLine + interestLine +
                           "Interest-only payment: " + money(a.FirstMonthInterest) +
                           " a month.\n\n";
        text += ModelText;
        text += EstimateText;
        return text;
    }

    const TPlanRun& run = a.Plan->Run;
    std::string text = "Debt-free in " + MonthText(start, run.Months) + "; total interest " +
                       money(run.TotalInterest) + ".\n" + budgetLine + interestLine + "\nDebts:\n";
    for (std::size_t k = 0; k < ledger.Debts.size(); ++k) {
        const TLedgerDebt& debt = ledger.Debts[k];
        text += std::to_string(k + 1) + ". " + debt.Description + ": " + money(debt.Balance) +
                " at " + FormatExactDecimal(debt.Rate, numbers) + " %, minimum " +
                money(debt.Minimum) + "; cleared in " + MonthText(start, run.Debts[k].PayoffMonth) +
                ", interest " + money(run.Debts[k].Interest) + "\n";
    }
    text += "\n";
    // With one debt every order is the same plan.
    if (ledger.Debts.size() > 1) {
        text += ComparisonTable(a, start, numbers);
    }
    text += MinimumsOnlyText(a, start, numbers);
    if (options.Schedule) {
        text += ScheduleTable(ledger, a, start, numbers);
    }
    text += "\n";
    text += ModelText;
    text += EstimateText;
    return text;
}

std::string RenderPayoffCsv(const TPayoffLedger& ledger, const TPayoffAnalysis& a,
                            const TCalendarMonth& start) {
    if (!a.Plan) {
        const TSuggestedBudget& s = a.Suggestion;
        return CsvRecord({"result", "interest_only", "fallback_budget", "fallback_months",
                          "fallback_calendar_month"},
                         CsvLineEnd) +
               CsvRecord({RefusalName(a.Refusal), PlainMoney(a.FirstMonthInterest),
                          PlainMoney(s.Budget), std::to_string(s.Months),
                          Calendar(start, s.Months)},
                         CsvLineEnd);
    }
    std::string csv = CsvRecord(
        {"month", "debt", "description", "interest", "payment", "balance", "calendar_month"},
        CsvLineEnd);
    ForEachScheduleEntry(
        ledger, *a.Plan, a.Budget, [&csv, &ledger, &start](const TScheduleEntry& e) {
            csv +=
                CsvRecord({std::to_string(e.Month), std::to_string(e.Debt + 1),
                           ledger.Debts[e.Debt].Description, PlainMoney(e.Interest),
                           PlainMoney(e.Payment), PlainMoney(e.Balance), Calendar(start, e.Month)},
                          CsvLineEnd);
        });
    return csv;
}

std::string RenderPayoffJson(const TPayoffLedger& ledger, const TPayoffAnalysis& a,
                             const TCalendarMonth& start) {
    std::string json = "{\"budget\":\"" + PlainMoney(a.Budget) + "\",\"order\":\"" +
                       std::string(PayoffOrderName(a.Order)) + "\",\"start\":\"" +
                       FormatIsoMonth(start) + "\",\"interestOnly\":\"" +
                       PlainMoney(a.FirstMonthInterest) + "\",";
    if (!a.Plan) {
        const TSuggestedBudget& s = a.Suggestion;
        json += "\"plan\":null,\"reason\":\"" + std::string(RefusalName(a.Refusal)) +
                "\",\"fallbackBudget\":\"" + PlainMoney(s.Budget) +
                "\",\"fallbackMonths\":" + std::to_string(s.Months) +
                ",\"fallbackCalendarMonth\":" + JsonMonth(start, s.Months) +
                ",\"fallbackRaisedToMinimums\":" + (s.RaisedToMinimums ? "true" : "false") + "}\n";
        return json;
    }
    const TPlanRun& run = a.Plan->Run;
    json += "\"plan\":{\"debtFreeMonth\":" + std::to_string(run.Months) +
            ",\"debtFreeCalendarMonth\":" + JsonMonth(start, run.Months) + ",\"totalInterest\":\"" +
            PlainMoney(run.TotalInterest) + "\",\"debts\":[";
    for (std::size_t k = 0; k < ledger.Debts.size(); ++k) {
        json += std::string(k == 0 ? "" : ",") + "{\"debt\":" + std::to_string(k + 1) +
                ",\"description\":" + JsonString(ledger.Debts[k].Description) +
                ",\"payoffMonth\":" + std::to_string(run.Debts[k].PayoffMonth) +
                ",\"payoffCalendarMonth\":" + JsonMonth(start, run.Debts[k].PayoffMonth) +
                ",\"interest\":\"" + PlainMoney(run.Debts[k].Interest) + "\"}";
    }
    json += "]},\"comparison\":{\"avalanche\":" + JsonOutcome(RunOf(a.Avalanche), start) +
            ",\"snowball\":" + JsonOutcome(RunOf(a.Snowball), start) + ",\"minimumsOnly\":";
    if (a.MinimumsOnly) {
        json += "{\"budget\":\"" + PlainMoney(a.MinimumsOnly->Budget) + "\",\"result\":\"" +
                std::string(RefusalName(a.MinimumsOnly->Run.Outcome)) +
                "\",\"plan\":" + JsonOutcome(a.MinimumsOnly->Run, start) + "}";
    } else {
        json += "null";
    }
    json += "},\"savings\":";
    if (const std::optional<TPlanSavings> savings = SavingsAgainstMinimums(a)) {
        json += "{\"months\":" + std::to_string(savings->Months) + ",\"interest\":\"" +
                PlainMoney(savings->Interest) + "\"}";
    } else {
        json += "null";
    }
    json += ",\"schedule\":[";
    bool first = true;
    ForEachScheduleEntry(
        ledger, *a.Plan, a.Budget, [&json, &first, &start](const TScheduleEntry& e) {
            json += std::string(first ? "" : ",") + "{\"month\":" + std::to_string(e.Month) +
                    ",\"debt\":" + std::to_string(e.Debt + 1) + ",\"interest\":\"" +
                    PlainMoney(e.Interest) + "\",\"payment\":\"" + PlainMoney(e.Payment) +
                    "\",\"balance\":\"" + PlainMoney(e.Balance) +
                    "\",\"calendarMonth\":" + JsonMonth(start, e.Month) + "}";
            first = false;
        });
    json += "]}\n";
    return json;
}

} // namespace velmora
