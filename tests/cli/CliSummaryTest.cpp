// SPDX-License-Identifier: MIT
#include "CliProcess.h"
#include "core/Calculation.h"
#include "core/ResultText.h"
#include "core/TNumericEntry.h"
#include "platform/RegionalSettingsSource.h"
#include "storage/TFileSystem.h"
#include "storage/ValuesFile.h"

#include <string_view>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using TPairs = std::vector<std::pair<double, double>>; // balance, rate

// The labels' texts as the window makes them: the rows go through its numeric fields (the
// real entry class behind them) into the calculation, and the texts come from the core with
// the settings read from the same source the window reads them from.
std::string WindowTexts(const TDebts& loaded, const TRegionalSettings& settings) {
    TDebts debts = loaded;
    for (TDebtRow& row : debts) {
        TNumericEntry balance(BalanceMask);
        TNumericEntry rate(RateMask);
        balance.setRegionalSettings(settings);
        rate.setRegionalSettings(settings);
        balance.setValue(row.Balance);
        rate.setValue(row.Rate);
        row.Balance = balance.value();
        row.Rate = rate.value();
    }
    const TCalculationResult result = CalculateWeightedAverage(debts);
    return "Average Interest Rate: " + FormatAverageRate(result.Average, settings) +
           "\nTotal Balance: " + FormatTotalBalance(result.Total, settings) + "\n";
}

struct TWindowCase {
    std::string_view Name;
    std::string_view Locale;
    TPairs Rows;
};

const TWindowCase WindowCases[] = {
    {"UnitedStates", "en_US.UTF-8", {{2500, 18.99}, {12000.5, 6.5}}},
    {"GermanEuro", "de_DE.UTF-8", {{2500, 18.99}, {12000.5, 6.5}}},
    {"NegativeTotal", "en_US.UTF-8", {{-1234.5, 5.25}}},
    {"NegativeTotalGermanEuro", "de_DE.UTF-8", {{-1234.5, 5.25}, {0, 12}}},
    {"RoundedByTheFields", "en_US.UTF-8", {{1234.567, 5.06255}, {0.005, 99.99995}}},
    {"WiderThanTheFields", "nl_NL.UTF-8", {{123456789.5, 1000.123456}, {-5e20, 3}}},
    {"SwissFrancs", "de_CH.UTF-8", {{999.999, 9.9996}, {10, 0}}},
    {"BalancesCancelOut", "fr_FR.UTF-8", {{100, 7}, {-100, 3}}},
    {"Empty", "en_US.UTF-8", {}},
};

class TCliWindowTextsTest : public TCliProcessTest,
                            public ::testing::WithParamInterface<TWindowCase> {};

TEST_P(TCliWindowTextsTest, SummaryOfTheValuesFileIsWhatTheWindowShows) {
    const TWindowCase& testCase = GetParam();
    const std::string locale(testCase.Locale);
    const TRegionalSettings settings = ReadRegionalSettings(locale.c_str());
    TDebts debts;
    for (std::size_t i = 0; i < testCase.Rows.size(); ++i) {
        debts[i] = {"Debt " + std::to_string(i + 1), testCase.Rows[i].first,
                    testCase.Rows[i].second};
    }
    const std::unique_ptr<TFileSystem> files = CreateSystemFileSystem();
    SaveValuesFile(*files, valuesPath(), settings.DecimalSeparator, debts, true);
    TDebts loaded;
    (void)LoadValuesFile(*files, valuesPath(), settings.DecimalSeparator, loaded);

    const QString qtLocale = QString::fromStdString(locale);
    const TCliRun fromValuesFile = run({QStringLiteral("summary")}, qtLocale);
    ASSERT_EQ(fromValuesFile.Status, 0) << fromValuesFile.Errors;
    EXPECT_EQ(fromValuesFile.Out, WindowTexts(loaded, settings));

    // The same rows as CSV give the same texts.
    const TCliRun exported = run({QStringLiteral("export")}, qtLocale);
    ASSERT_EQ(exported.Status, 0) << exported.Errors;
    const TCliRun fromCsv = run({QStringLiteral("summary"), QStringLiteral("-")}, qtLocale,
                                QByteArray::fromStdString(exported.Out));
    EXPECT_EQ(fromCsv.Out, fromValuesFile.Out);
}

INSTANTIATE_TEST_SUITE_P(Settings, TCliWindowTextsTest, ::testing::ValuesIn(WindowCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct THelpExample {
    std::string_view Name;
    std::string_view Csv;
    std::string_view Texts;
};

// The examples the help file works through, with United States settings.
constexpr THelpExample HelpExamples[] = {
    {"WorkedExample", "description,balance,rate\nCredit card,2500,18.99\nCar loan,12000.50,6.5\n",
     "Average Interest Rate: 8.653%\nTotal Balance: $14,500.50\n"},
    {"EmptyTable", "description,balance,rate\n",
     "Average Interest Rate: 0.000%\nTotal Balance: $0.00\n"},
    {"HalfwayRoundsAwayFromZero", "description,balance,rate\nA,100,5.0625\n",
     "Average Interest Rate: 5.063%\nTotal Balance: $100.00\n"},
    {"CarryIntoANewDigit", "description,balance,rate\nA,1,9.9996\n",
     "Average Interest Rate: 10.000%\nTotal Balance: $1.00\n"},
    {"Grouping", "description,balance,rate\nA,1234567.891,0\n",
     "Average Interest Rate: 0.000%\nTotal Balance: $1,234,567.89\n"},
};

class TCliHelpExampleTest : public TCliProcessTest,
                            public ::testing::WithParamInterface<THelpExample> {};

TEST_P(TCliHelpExampleTest, SummaryShowsTheHelpFilesTexts) {
    const THelpExample& example = GetParam();
    const TCliRun result =
        run({QStringLiteral("summary"), QStringLiteral("-")}, QStringLiteral("en_US.UTF-8"),
            QByteArray(example.Csv.data(), static_cast<qsizetype>(example.Csv.size())));
    ASSERT_EQ(result.Status, 0) << result.Errors;
    EXPECT_EQ(result.Out, example.Texts);
}

INSTANTIATE_TEST_SUITE_P(Help, TCliHelpExampleTest, ::testing::ValuesIn(HelpExamples),
                         [](const auto& row) { return std::string(row.param.Name); });

// More rows than the window holds run through the same steps, in order.
TEST_F(TCliProcessTest, SummaryOfManyRowsIsTheWindowsCalculationOverAllOfThem) {
    std::string csv = "description,balance,rate\n";
    TWeightedAverage expected;
    TPairs rows;
    for (int row = 1; row <= 25; ++row) {
        const double balance = row * 1234.5 - 9000;
        const double rate = 30.0 / row;
        rows.emplace_back(balance, rate);
        csv += "Debt " + std::to_string(row) + "," + std::to_string(balance) + "," +
               std::to_string(rate) + "\n";
    }
    for (auto& [balance, rate] : rows) {
        TNumericEntry balanceField(BalanceMask);
        TNumericEntry rateField(RateMask);
        balanceField.setValue(balance);
        rateField.setValue(rate);
        balance = balanceField.value();
        rate = rateField.value();
        expected.AddBalance(balance);
    }
    const double total = expected.Total();
    for (const auto& [balance, rate] : rows) {
        expected.Weigh(balance, rate);
    }
    const TRegionalSettings settings = UnitedStatesSettings();
    const TCliRun result = run({QStringLiteral("summary"), QStringLiteral("-")},
                               QStringLiteral("en_US.UTF-8"), QByteArray::fromStdString(csv));
    ASSERT_EQ(result.Status, 0) << result.Errors;
    EXPECT_EQ(result.Out,
              "Average Interest Rate: " + FormatAverageRate(expected.Average(), settings) +
                  "\nTotal Balance: " + FormatTotalBalance(total, settings) + "\n");
}

} // namespace
} // namespace velmora
