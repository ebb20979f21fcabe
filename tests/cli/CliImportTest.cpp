// SPDX-License-Identifier: MIT
#include "CliProcess.h"
#include "core/DebtRow.h"
#include "storage/TFileSystem.h"
#include "storage/ValuesFile.h"

#include <string_view>

namespace velmora {
namespace {

// A file of the original program: 8-bit Windows-1252 descriptions, lines of another section
// and a comment that are not ours, CR LF line ends.
const std::string EightBitFile = "; kept by hand\r\n"
                                 "[LastValues]\r\n"
                                 "Description1=Caf\xE9 \x80 card\r\n"
                                 "Balance1=2500\r\n"
                                 "Rate1=18.99\r\n"
                                 "Description2=Stra\xDF"
                                 "e, \"quoted\"\r\n"
                                 "Balance2=12000.5\r\n"
                                 "Rate2=6.5\r\n"
                                 "Description3=\r\nBalance3=0\r\nRate3=0\r\n"
                                 "Description4=\r\nBalance4=0\r\nRate4=0\r\n"
                                 "Description5=\r\nBalance5=0\r\nRate5=0\r\n"
                                 "Description6=\r\nBalance6=0\r\nRate6=0\r\n"
                                 "Description7=\r\nBalance7=0\r\nRate7=0\r\n"
                                 "Description8=\r\nBalance8=0\r\nRate8=0\r\n"
                                 "Description9=\r\nBalance9=0\r\nRate9=0\r\n"
                                 "Description10=\r\nBalance10=0\r\nRate10=0\r\n"
                                 "[Other]\r\nKey=value\r\n"
                                 "[GeneralValues]\r\nRun=1\r\n";

struct TRoundTripCase {
    std::string_view Name;
    std::string_view Format; // of the exported file
    std::string_view Locale;
    bool EightBit; // the file above, else one saved by the window's own save
};

constexpr TRoundTripCase RoundTripCases[] = {
    {"Utf8ThroughCsv", "csv", "en_US.UTF-8", false},
    {"Utf8ThroughJson", "json", "en_US.UTF-8", false},
    {"CommaDecimalThroughCsv", "csv", "de_DE.UTF-8", false},
    {"EightBitThroughCsv", "csv", "en_US.UTF-8", true},
    {"EightBitThroughJson", "json", "C.UTF-8", true},
};

class TCliRoundTripTest : public TCliProcessTest,
                          public ::testing::WithParamInterface<TRoundTripCase> {};

TEST_P(TCliRoundTripTest, ExportThenImportLeavesTheValuesFileByteIdentical) {
    const TRoundTripCase& testCase = GetParam();
    const QString locale =
        QString::fromLatin1(testCase.Locale.data(), static_cast<qsizetype>(testCase.Locale.size()));
    if (testCase.EightBit) {
        WriteBytes(valuesPath(), EightBitFile);
    } else {
        TDebts debts;
        debts[0] = {"K\xC3\xBC"
                    "che, \"new\"",
                    1234.56, 7.125};
        debts[1] = {"a = sign; and [brackets]", -250.5, 0.0};
        debts[2] = {"", 0.1 + 0.2, 0.0001}; // the smallest rate a field shows whole
        debts[4] = {"only a name", 0.0, 0.0};
        debts[9] = {"last", 9999999.99, 999.9999};
        const std::unique_ptr<TFileSystem> files = CreateSystemFileSystem();
        SaveValuesFile(*files, valuesPath(), locale.startsWith(u"de") ? "," : ".", debts, true);
    }
    const std::string before = ReadBytes(valuesPath());

    const QString exported =
        pathOf(QStringLiteral("rows.") +
               QString::fromLatin1(testCase.Format.data(),
                                   static_cast<qsizetype>(testCase.Format.size())));
    const TCliRun exportRun =
        run({QStringLiteral("export"), QStringLiteral("--format"),
             QString::fromLatin1(testCase.Format.data(),
                                 static_cast<qsizetype>(testCase.Format.size()))},
            locale, {}, exported);
    ASSERT_EQ(exportRun.Status, 0) << exportRun.Errors;

    const TCliRun importRun = run({QStringLiteral("import"), exported}, locale);
    ASSERT_EQ(importRun.Status, 0) << importRun.Errors;
    EXPECT_EQ(ReadBytes(valuesPath()), before);
}

INSTANTIATE_TEST_SUITE_P(Files, TCliRoundTripTest, ::testing::ValuesIn(RoundTripCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(TCliProcessTest, ImportWritesTheRowsAndKeepsForeignLines) {
    WriteBytes(valuesPath(), EightBitFile);
    const TCliRun result =
        run({QStringLiteral("import"), QStringLiteral("-")}, QStringLiteral("C.UTF-8"),
            "description,balance,rate\r\nNew,\"100.50\",3\r\n");
    ASSERT_EQ(result.Status, 0) << result.Errors;
    const std::string after = ReadBytes(valuesPath());
    EXPECT_NE(after.find("Description1=New\r\nBalance1=100.5\r\nRate1=3\r\n"), std::string::npos)
        << after;
    EXPECT_NE(after.find("Description2=\r\nBalance2=0\r\nRate2=0\r\n"), std::string::npos);
    EXPECT_NE(after.find("; kept by hand\r\n"), std::string::npos);
    EXPECT_NE(after.find("[Other]\r\nKey=value\r\n"), std::string::npos);
    EXPECT_NE(after.find("Run=1\r\n"), std::string::npos);
}

TEST_F(TCliProcessTest, ImportRefusesMoreThanTenRowsAndLeavesTheFile) {
    WriteBytes(valuesPath(), EightBitFile);
    std::string csv = "description,balance,rate\n";
    for (int row = 1; row <= 12; ++row) {
        csv += "Debt " + std::to_string(row) + ",100,5\n";
    }
    const TCliRun result = run({QStringLiteral("import"), QStringLiteral("-")},
                               QStringLiteral("C.UTF-8"), QByteArray::fromStdString(csv));
    EXPECT_EQ(result.Status, 65);
    EXPECT_NE(result.Errors.find("12 rows, more than the 10"), std::string::npos) << result.Errors;
    EXPECT_NE(result.Errors.find("the first extra row is at line 12"), std::string::npos)
        << result.Errors;
    EXPECT_EQ(ReadBytes(valuesPath()), EightBitFile);
}

TEST_F(TCliProcessTest, ImportRefusesBadInputBeforeTouchingTheFile) {
    WriteBytes(valuesPath(), EightBitFile);
    const TCliRun result =
        run({QStringLiteral("import"), QStringLiteral("-")}, QStringLiteral("C.UTF-8"),
            "description,balance,rate\nGood,1,2\nBad,1,x\n");
    EXPECT_EQ(result.Status, 65);
    EXPECT_EQ(ReadBytes(valuesPath()), EightBitFile);
}

TEST_F(TCliProcessTest, ImportWithoutTheDataFolderIsAnOutputFailure) {
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    const TCliRun result = run({QStringLiteral("import"), QStringLiteral("-")},
                               QStringLiteral("C.UTF-8"), "description,balance,rate\nA,1,2\n");
    EXPECT_EQ(result.Status, 74);
    EXPECT_NE(result.Errors.find("Unable to write to"), std::string::npos) << result.Errors;
    EXPECT_FALSE(QDir(dataFolder()).exists());
}

// An import writes only what the window reads back as it was given: the values file keeps
// 2047 bytes of a value and drops blanks and quotation marks around it, and the entry fields
// show a balance of seven integer positions and two decimals, a rate of three and four (the
// sign of a negative value takes one position).
struct TFitCase {
    std::string_view Name;
    std::string Description;
    std::string_view Balance;
    std::string_view Rate;
    std::string_view Refusal; // a part of the message; empty when the row is written
};

void PrintTo(const TFitCase& c, std::ostream* os) {
    *os << c.Name;
}

std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

const TFitCase FitCases[] = {
    {"LongestDescription", std::string(2047, 'x'), "1", "1", ""},
    {"DescriptionOneByteTooLong", std::string(2048, 'x'), "1", "1",
     "line 2: the description is 2048 bytes long in UTF-8, more than the 2047"},
    {"LongestDescriptionInUtf8", Repeated("\xC3\xA9", 1023) + "x", "1", "1", ""},
    {"DescriptionTooLongInUtf8", Repeated("\xC3\xA9", 1024), "1", "1",
     "the description is 2048 bytes long in UTF-8"},
    {"DescriptionWithBlanksAround", " Rent ", "1", "1",
     "the description begins or ends with a blank, which the values file drops"},
    {"DescriptionInQuotationMarks", "'Rent'", "1", "1",
     "the description is enclosed in quotation marks, which the values file drops"},
    {"QuotationMarksInside", "Rent 'flat' \"A\"", "1", "1", ""},
    {"LargestBalance", "Rent", "9999999.99", "1", ""},
    {"TrailingZerosAreShown", "Rent", "830.2400", "6.50000", ""},
    {"SmallestBalance", "Rent", "-999999.99", "1", ""},
    {"BalanceTooWide", "Rent", "10000000", "1",
     "line 2: the balance 10000000 is wider than the window's balance field shows "
     "(-999999.99 to 9999999.99)"},
    {"NegativeBalanceTooWide", "Rent", "-1000000", "1", "the balance -1000000 is wider"},
    {"BalanceWithThreeDecimals", "Rent", "830.249", "1",
     "the balance 830.249 has more decimals than the window's balance field shows (2)"},
    {"LargestRate", "Rent", "1", "999.9999", ""},
    {"SmallestRate", "Rent", "1", "-99.9999", ""},
    {"RateTooWide", "Rent", "1", "1000",
     "the rate 1000 is wider than the window's rate field "
     "shows (-99.9999 to 999.9999)"},
    {"NegativeRateTooWide", "Rent", "1", "-100", "the rate -100 is wider"},
    {"RateWithFiveDecimals", "Rent", "1", "0.00001",
     "the rate 0.00001 has more decimals than the window's rate field shows (4)"},
};

class TCliImportFitTest : public TCliProcessTest, public ::testing::WithParamInterface<TFitCase> {};

TEST_P(TCliImportFitTest, WritesOnlyRowsTheWindowReadsBackAsGiven) {
    const TFitCase& c = GetParam();
    WriteBytes(valuesPath(), EightBitFile);
    const QByteArray csv = "description,balance,rate\n\"" +
                           QByteArray::fromStdString(c.Description).replace('"', "\"\"") + "\"," +
                           QByteArray(c.Balance.data(), std::ssize(c.Balance)) + "," +
                           QByteArray(c.Rate.data(), std::ssize(c.Rate)) + "\n";
    const TCliRun result =
        run({QStringLiteral("import"), QStringLiteral("-")}, QStringLiteral("C.UTF-8"), csv);
    if (!c.Refusal.empty()) {
        EXPECT_EQ(result.Status, 65) << result.Errors;
        EXPECT_NE(result.Errors.find(c.Refusal), std::string::npos) << result.Errors;
        EXPECT_EQ(ReadBytes(valuesPath()), EightBitFile);
        return;
    }
    ASSERT_EQ(result.Status, 0) << result.Errors;
    TDebts read;
    const std::unique_ptr<TFileSystem> files = CreateSystemFileSystem();
    ASSERT_EQ(LoadValuesFile(*files, valuesPath(), ".", read).FileStatus, TFileReadStatus::Read);
    EXPECT_EQ(read[0].Description, c.Description);
    EXPECT_EQ(read[0].Balance, std::stod(std::string(c.Balance)));
    EXPECT_EQ(read[0].Rate, std::stod(std::string(c.Rate)));
}

INSTANTIATE_TEST_SUITE_P(Rows, TCliImportFitTest, ::testing::ValuesIn(FitCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
