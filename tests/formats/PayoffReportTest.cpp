// SPDX-License-Identifier: MIT
#include "formats/PayoffReport.h"

#include "finance/ExactDecimal.h"

#include <gtest/gtest.h>
#include <string>

namespace velmora {
namespace {

TPayoffLedger TwoDebts() {
    return PreparePayoffLedger(
        std::vector<TPayoffDebt>{{"Card, \"gold\"", ParseExactDecimal("300"),
                                  ParseExactDecimal("12"), ParseExactDecimal("50")},
                                 {"Car\nloan\\ü", ParseExactDecimal("200"), ParseExactDecimal("0"),
                                  ParseExactDecimal("25")}});
}

std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(PayoffCsv, OneQuotedRowPerDebtAndMonth) {
    const TPayoffLedger ledger = TwoDebts();
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, 10000, TPayoffOrder::Avalanche);
    const std::string csv = RenderPayoffCsv(ledger, analysis);
    // Month 1: 300 + 3.00 interest; 50 minimum, 25 minimum, 25 more to the 12 % debt.
    const std::string firstMonth = "month,debt,description,interest,payment,balance\n"
                                   "1,1,\"Card, \"\"gold\"\"\",3.00,75.00,228.00\n"
                                   "1,2,\"Car\nloan\\ü\",0.00,25.00,175.00\n";
    EXPECT_EQ(csv.substr(0, firstMonth.size()), firstMonth);
    // A row per open debt and month, the header, and the line break inside debt 2's quotes.
    const auto run = analysis.Plan->Run;
    std::size_t entries = 0;
    for (int month = 1; month <= run.Months; ++month) {
        for (const auto& debt : run.Debts) {
            entries += debt.PayoffMonth >= month ? 1 : 0;
        }
    }
    EXPECT_EQ(CountOf(csv, "\n"), 1 + entries + CountOf(csv, "\nloan"));
}

TEST(PayoffJson, EscapesDescriptionsAndGivesMoneyAsStrings) {
    const TPayoffLedger ledger = TwoDebts();
    const std::string json =
        RenderPayoffJson(ledger, AnalysePayoff(ledger, 10000, TPayoffOrder::Avalanche));
    EXPECT_NE(json.find("\"description\":\"Card, \\\"gold\\\"\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"description\":\"Car\\u000aloan\\\\ü\""), std::string::npos) << json;
    EXPECT_NE(json.find("{\"month\":1,\"debt\":1,\"interest\":\"3.00\",\"payment\":\"75.00\","
                        "\"balance\":\"228.00\"}"),
              std::string::npos)
        << json;
    EXPECT_EQ(json.find('\n'), json.size() - 1);
}

TEST(PayoffJson, NoPlanGivesTheFallbackFigures) {
    const TPayoffLedger ledger = PreparePayoffLedger(std::vector<TPayoffDebt>{
        {"x", ParseExactDecimal("10000"), ParseExactDecimal("20"), ParseExactDecimal("250")}});
    const TPayoffAnalysis analysis = AnalysePayoff(ledger, 15000, TPayoffOrder::Avalanche);
    EXPECT_EQ(RenderPayoffJson(ledger, analysis),
              "{\"budget\":\"150.00\",\"order\":\"avalanche\",\"interestOnly\":\"166.67\","
              "\"plan\":null,\"reason\":\"below_minimums\",\"fallbackBudget\":\"193.26\","
              "\"fallbackMonths\":120}\n");
    EXPECT_EQ(RenderPayoffCsv(ledger, analysis),
              "result,interest_only,fallback_budget,fallback_months\n"
              "below_minimums,166.67,193.26,120\n");
}

} // namespace
} // namespace velmora
