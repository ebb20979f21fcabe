// SPDX-License-Identifier: MIT
#include "CliProcess.h"

#include <string_view>
#include <vector>

namespace velmora {
namespace {

struct TStatusCase {
    std::string_view Name;
    std::vector<std::string_view> Arguments;
    std::string_view Input; // standard input
    int Status;
    std::string_view Message; // a part of the message on standard error
};

const TStatusCase StatusCases[] = {
    {"BadCsvOnStandardInput",
     {"summary", "-"},
     "description,balance,rate\nCard,$1,2\n",
     65,
     "velmora-cli: line 2, column 6: expected a number for the balance"},
    {"BadJsonOnStandardInput",
     {"rows", "--from", "json", "-"},
     "[{\"description\": 1}]",
     65,
     "velmora-cli: /0: expected the field \"balance\""},
    {"CalculationOverflows",
     {"summary", "-"},
     "description,balance,rate\na,1e308,1\nb,1e308,1\n",
     65,
     "these rows cannot be calculated: Floating point overflow"},
    {"MissingFile", {"summary", "none.csv"}, "", 66, "none.csv: cannot open it"},
    {"Folder", {"export", "."}, "", 66, ".: cannot open it (a folder)"},
    {"MissingValuesFile", {"summary", "--from", "ini", "none.ini"}, "", 66, "no such file"},
    {"UnknownCommand", {"frobnicate"}, "", 64, "unknown command \"frobnicate\""},
    {"NoCommand", {}, "", 64, "a command is needed"},
    {"UnknownOutputFormat",
     {"export", "--format", "xml", "-"},
     "",
     64,
     "unknown output format \"xml\""},
    {"UnknownInputFormat",
     {"summary", "--from", "xls", "-"},
     "",
     64,
     "unknown input format \"xls\""},
    {"TwoInputs", {"summary", "a.csv", "b.csv"}, "", 64, "one input at most"},
    {"ImportWithoutFile", {"import"}, "", 64, "import needs the FILE to read"},
    {"PayoffOfAValuesFile",
     {"payoff", "--from", "ini", "--budget", "500", "-"},
     "[Debts]\n",
     65,
     "-: a values file has no minimum payments; payoff reads CSV or JSON"},
    {"PayoffWithoutMinimums",
     {"payoff", "--budget", "500", "-"},
     "description,balance,rate\nCard,10000,20\n",
     65,
     "line 1, column 1: expected the header \"description,balance,rate,minimum\""},
    {"PayoffWithoutBudget",
     {"payoff", "-"},
     "description,balance,rate,minimum\nCard,10000,20,250\n",
     64,
     "payoff needs --budget AMOUNT"},
    {"PayoffBudgetInFractionsOfACent",
     {"payoff", "--budget", "500.001", "-"},
     "description,balance,rate,minimum\nCard,10000,20,250\n",
     65,
     "--budget \"500.001\": expected two decimals at most"},
    {"PayoffBudgetWithACurrencySign",
     {"payoff", "--budget", "$500", "-"},
     "description,balance,rate,minimum\nCard,10000,20,250\n",
     65,
     "--budget \"$500\": "},
    {"PayoffNegativeBudget",
     {"payoff", "--budget", "-5", "-"},
     "description,balance,rate,minimum\nCard,10000,20,250\n",
     65,
     "--budget \"-5\": expected a plain decimal"},
    // What --budget takes is what its help promises: digits with at most two decimals.
    {"PayoffBudgetWithAPlusSign",
     {"payoff", "--budget", "+50", "-"},
     "description,balance,rate,minimum\nCard,10000,20,250\n",
     65,
     "--budget \"+50\": expected a plain decimal"},
    {"PayoffBudgetWithALeadingPoint",
     {"payoff", "--budget", ".5", "-"},
     "description,balance,rate,minimum\nCard,10000,20,250\n",
     65,
     "--budget \".5\": expected a plain decimal"},
    {"PayoffBudgetWithAnExponent",
     {"payoff", "--budget", "5e0", "-"},
     "description,balance,rate,minimum\nCard,10000,20,250\n",
     65,
     "--budget \"5e0\": expected a plain decimal"},
    {"PayoffBudgetWithThreeDecimals",
     {"payoff", "--budget", "50.000", "-"},
     "description,balance,rate,minimum\nCard,10000,20,250\n",
     65,
     "--budget \"50.000\": expected two decimals at most"},
    {"PayoffStartNoMonth",
     {"payoff", "--budget", "500", "--start", "2027-13", "-"},
     "description,balance,rate,minimum\nCard,10000,20,250\n",
     65,
     "2027-13"},
    // A figure the plan refuses is named by its line and column, or its JSON pointer.
    {"PayoffZeroBalanceNamesItsColumn",
     {"payoff", "--budget", "500", "-"},
     "description,balance,rate,minimum\nCard,0,20,250\n",
     65,
     "velmora-cli: line 2, column 6: a balance of 0 or less"},
    {"PayoffNegativeMinimumNamesItsColumn",
     {"payoff", "--budget", "500", "-"},
     "description,balance,rate,minimum\nCard,100,20,-5\n",
     65,
     "velmora-cli: line 2, column 13: a minimum below 0"},
    {"PayoffNegativeRateNamesItsPointer",
     {"payoff", "--budget", "500", "--from", "json", "-"},
     "[{\"description\":\"Card\",\"balance\":100,\"rate\":-1,\"minimum\":5}]",
     65,
     "velmora-cli: /0/rate: a rate below 0 %"},
    {"PayoffBalanceInFractionsOfACentNamesItsColumn",
     {"payoff", "--budget", "500", "-"},
     "description,balance,rate,minimum\nCard,100,20,5\nStore,0.001,20,5\n",
     65,
     "velmora-cli: line 3, column 7: the balance: a fraction of a cent"},
    // The plan's one limit on a number's text, named where the number stands.
    {"PayoffRateOfMoreThan64CharactersNamesItsColumn",
     {"payoff", "--budget", "500", "-"},
     "description,balance,rate,minimum\nCard,100,0."
     "000000000000000000000000000000000000000000000000000000000000001,5\n",
     65,
     "velmora-cli: line 2, column 10: the rate: a number of more than 64 characters"},
    {"PayoffUnknownOrder",
     {"payoff", "--budget", "500", "--order", "cheapest", "-"},
     "description,balance,rate,minimum\nCard,10000,20,250\n",
     64,
     "unknown order \"cheapest\""},
    {"ConsolidateZeroTotal",
     {"consolidate", "--date", "2020-01-01", "-"},
     "description,balance,rate\n",
     65,
     "no debts: a total of 0 has no consolidation rate"},
    {"ConsolidateNegativeBalance",
     {"consolidate", "--date", "2020-01-01", "-"},
     "description,balance,rate\nLoan,5000,4.3\nOverpaid,-100,2\n",
     65,
     "line 3, column 10: a balance of -100.00; every balance must be above 0"},
    {"ConsolidateZeroBalance",
     {"consolidate", "--date", "2020-01-01", "-"},
     "description,balance,rate\nLoan,0,4.3\n",
     65,
     "line 2, column 6: a balance of 0.00"},
    {"ConsolidateReorderedColumnsNameTheBalance",
     {"consolidate", "--date", "2020-01-01", "-"},
     "Rate;Balance;Description of Debt\n4,3;-100;Loan\n",
     65,
     "line 2, column 5: a balance of -100.00"},
    {"PayoffReorderedColumnsNameTheBalance",
     {"payoff", "--budget", "100", "-"},
     "rate,minimum,balance,description\n4.3,10,-100,Loan\n",
     65,
     "line 2, column 8: a balance of 0 or less"},
    {"ConsolidateNegativeRateInJson",
     {"consolidate", "--from", "json", "--date", "2020-01-01", "-"},
     "[{\"description\": \"A\", \"balance\": \"5\", \"rate\": \"-1\"}]",
     65,
     "/0/rate: a rate below 0 %"},
    {"OfferNegativeRateOfADebt",
     {"consolidate", "--offer-rate", "5", "--offer-years", "3", "-"},
     "description,balance,rate\nLoan,5,-1\n",
     65,
     "line 2, column 8: a rate below 0 %"},
    {"ConsolidateNoSuchDay",
     {"consolidate", "--date", "2021-02-29", "-"},
     "description,balance,rate\nLoan,5000,4.3\n",
     65,
     "date \"2021-02-29\""},
    {"ConsolidateDateBeforeTheRules",
     {"consolidate", "--date", "1998-09-30", "-"},
     "description,balance,rate\nLoan,5000,4.3\n",
     65,
     "no consolidation rule for 1998-09-30"},
    {"ConsolidateNoYears",
     {"consolidate", "--date", "2020-01-01", "--years", "0", "-"},
     "description,balance,rate\nLoan,5000,4.3\n",
     65,
     "a term of 0 years: expected 1 to 50"},
    {"ConsolidateYearsNotAWholeNumber",
     {"consolidate", "--years", "ten", "-"},
     "description,balance,rate\nLoan,5000,4.3\n",
     65,
     "--years \"ten\": expected a whole number of years"},
    {"ConsolidateNegativeOtherEligible",
     {"consolidate", "--date", "2020-01-01", "--other-eligible", "-0.01", "-"},
     "description,balance,rate\nLoan,5000,4.3\n",
     65,
     "--other-eligible \"-0.01\": expected a plain decimal"},
    {"ConsolidateOtherEligibleNotADecimal",
     {"consolidate", "--other-eligible", "$30,500", "-"},
     "description,balance,rate\nLoan,5000,4.3\n",
     65,
     "--other-eligible \"$30,500\": "},
    {"ConsolidateOfferWithoutItsTerm",
     {"consolidate", "--offer-rate", "9.5", "-"},
     "description,balance,rate\nCard,5000,18.99\n",
     64,
     "--offer-rate needs --offer-years N"},
    {"ConsolidateOfferTermWithoutItsRate",
     {"consolidate", "--offer-years", "5", "-"},
     "description,balance,rate\nCard,5000,18.99\n",
     64,
     "--offer-years needs --offer-rate RATE"},
    {"ConsolidateOfferWithTheFederalTerm",
     {"consolidate", "--offer-rate", "9.5", "--offer-years", "5", "--years", "10", "-"},
     "description,balance,rate\nCard,5000,18.99\n",
     64,
     "--years is for the federal rule and does not go with --offer-rate"},
    {"ConsolidateOfferWithOtherEligibleLoans",
     {"consolidate", "--offer-rate", "9.5", "--offer-years", "5", "--other-eligible", "1", "-"},
     "description,balance,rate\nCard,5000,18.99\n",
     64,
     "--other-eligible is for the federal rule"},
    {"ConsolidateOfferRateNotADecimal",
     {"consolidate", "--offer-rate", "9.5%", "--offer-years", "5", "-"},
     "description,balance,rate\nCard,5000,18.99\n",
     65,
     "--offer-rate \"9.5%\": "},
    {"ConsolidateOfferRateBelowZero",
     {"consolidate", "--offer-rate", "-1", "--offer-years", "5", "-"},
     "description,balance,rate\nCard,5000,18.99\n",
     65,
     "--offer-rate \"-1\": expected a plain decimal"},
    {"ConsolidateOfferYearsNotAWholeNumber",
     {"consolidate", "--offer-rate", "9.5", "--offer-years", "5.5", "-"},
     "description,balance,rate\nCard,5000,18.99\n",
     65,
     "--offer-years \"5.5\": expected a whole number of years"},
    {"ConsolidateOfferPastTheLongestTerm",
     {"consolidate", "--offer-rate", "9.5", "--offer-years", "51", "-"},
     "description,balance,rate\nCard,5000,18.99\n",
     65,
     "an offer over 51 years: expected 1 to 50"},
};

class TCliExitStatusTest : public TCliProcessTest,
                           public ::testing::WithParamInterface<TStatusCase> {};

TEST_P(TCliExitStatusTest, ReportsTheFailureWithItsStatus) {
    const TStatusCase& testCase = GetParam();
    QStringList arguments;
    for (const std::string_view argument : testCase.Arguments) {
        arguments << QString::fromUtf8(argument.data(), static_cast<qsizetype>(argument.size()));
    }
    const TCliRun result =
        run(arguments, QStringLiteral("C.UTF-8"),
            QByteArray(testCase.Input.data(), static_cast<qsizetype>(testCase.Input.size())));
    EXPECT_EQ(result.Status, testCase.Status) << result.Errors;
    EXPECT_NE(result.Errors.find(testCase.Message), std::string::npos) << result.Errors;
    EXPECT_TRUE(result.Out.empty()) << result.Out;
}

INSTANTIATE_TEST_SUITE_P(Failures, TCliExitStatusTest, ::testing::ValuesIn(StatusCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(TCliProcessTest, AFullDiskIsAnOutputFailure) {
    const TCliRun result =
        run({QStringLiteral("export"), QStringLiteral("-")}, QStringLiteral("C.UTF-8"),
            "description,balance,rate\nCard,2500,18.99\n", QStringLiteral("/dev/full"));
    EXPECT_EQ(result.Status, 74);
    EXPECT_NE(result.Errors.find("cannot write the output"), std::string::npos) << result.Errors;
}

TEST_F(TCliProcessTest, AClosedPipeIsAnOutputFailure) {
    // Far more than a pipe holds, so the program is still writing when it finds no reader.
    std::string csv = "description,balance,rate\n";
    for (int row = 0; row < 100000; ++row) {
        csv += "Debt " + std::to_string(row) + ",1234.50,6.5\n";
    }
    const TCliRun result =
        run({QStringLiteral("export"), QStringLiteral("-")}, QStringLiteral("C.UTF-8"),
            QByteArray::fromStdString(csv), {}, TOutputTo::ClosedPipe);
    EXPECT_EQ(result.Status, 74) << result.Errors;
    EXPECT_NE(result.Errors.find("Broken pipe"), std::string::npos) << result.Errors;
}

TEST_F(TCliProcessTest, HelpAndVersionSucceed) {
    const TCliRun help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.Status, 0);
    for (const char* command : {"summary", "rows", "export", "import"}) {
        EXPECT_NE(help.Out.find(command), std::string::npos) << help.Out;
    }
    const TCliRun commandHelp = run({QStringLiteral("export"), QStringLiteral("--help")});
    EXPECT_EQ(commandHelp.Status, 0);
    EXPECT_NE(commandHelp.Out.find("--format"), std::string::npos) << commandHelp.Out;
    EXPECT_EQ(run({QStringLiteral("--version")}).Status, 0);
}

} // namespace
} // namespace velmora
