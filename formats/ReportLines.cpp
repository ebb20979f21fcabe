// SPDX-License-Identifier: MIT
#include "ReportLines.h"

#include "finance/ExactDecimal.h"

namespace velmora {

namespace {

constexpr int AverageDecimals = 6;

} // namespace

void AppendReportLine(std::string& text, std::string_view label, const std::string& value) {
    text.append(label);
    text.append(": ");
    text.append(value);
    text.push_back('\n');
}

void AppendDebtTotals(std::string& text, std::size_t debtCount, const mpq_class& total,
                      const mpq_class& average, std::string_view windowAverageText,
                      const TNumberFormat& numbers) {
    std::string averageText = FormatFixed(average, AverageDecimals, numbers) + " %";
    if (!windowAverageText.empty()) {
        averageText += " (the window shows " + std::string(windowAverageText) + ")";
    }
    AppendReportLine(text, "Debts", std::to_string(debtCount));
    AppendReportLine(text, "Total owed", FormatFixed(total, 2, numbers));
    AppendReportLine(text, "Weighted average rate", averageText);
}

} // namespace velmora
