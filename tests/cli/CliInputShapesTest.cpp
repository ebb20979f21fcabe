// SPDX-License-Identifier: MIT
#include "CliProcess.h"

#include <QFile>
#include <string>
#include <string_view>

namespace velmora {
namespace {

// The rows of debts.csv in the canonical form every other shape is compared with.
constexpr std::string_view CanonicalCsv = "description,balance,rate\n"
                                          "\" Card\",2500,18.99\n"
                                          "\"Car, loan\",12000.50,6.5\n"
                                          "Mortgage,1234567.89,3.125\n"
                                          "Tiny,0.005,0\n";

struct TShapeCase {
    std::string_view Name;
    std::string_view Input; // given on standard input
    QStringList Options;    // before the "-" that names standard input
    std::string_view Errors;
};

// Files as spreadsheets and people write them, each with the same rows as CanonicalCsv.
const TShapeCase ShapeCases[] = {
    {"SemicolonsCaptionsDecimalCommaAndANotesColumn",
     "Notes;Description of Debt;Balance;Annual Interest Rate\r\n"
     "paid twice;\" Card\";2500;18,99\r\n;Car, loan;12000,50;6,5\r\n;Mortgage;1234567,89;3,125\r\n"
     ";Tiny;0,005;0\r\n",
     {},
     "velmora-cli: line 1: leaving aside the column \"Notes\" (column 1)\n"},
    {"TabsInAnotherOrderAndCase",
     "RATE\tBalance\t Description \tDue date\n18.99\t2500\t\" Card\"\t2027-02-01\n"
     "6,5\t12000.50\tCar, loan\t\n3.125\t1234567.89\tMortgage\t\n0\t0,005\tTiny\t\n",
     {},
     "velmora-cli: line 1: leaving aside the column \"Due date\" (column 28)\n"},
    {"SeparatorGiven",
     "description;balance;rate\n\" Card\";2500;18,99\nCar, loan;12000,50;6,5\n"
     "Mortgage;1234567,89;3,125\nTiny;0,005;0\n",
     {QStringLiteral("--separator"), QStringLiteral(";")},
     ""},
    {"JsonFieldsInAnyCaseAndAnUnknownOne",
     R"([{"Description": " Card", "BALANCE": 2500, "Rate": 18.99, "notes": "x"},)"
     R"( {"description of debt": "Car, loan", "balance": 12000.50, "annual interest rate": 6.5},)"
     R"( {"description": "Mortgage", "balance": 1234567.89, "rate": 3.125, "notes": null},)"
     R"( {"description": "Tiny", "balance": "0.005", "rate": 0}])",
     {QStringLiteral("--from"), QStringLiteral("json")},
     "velmora-cli: /0/notes: leaving aside the field \"notes\" wherever it appears\n"},
};

class TCliInputShapeTest : public TCliProcessTest,
                           public ::testing::WithParamInterface<TShapeCase> {};

TEST_P(TCliInputShapeTest, ReadsTheSameRowsAsTheCanonicalFile) {
    const TShapeCase& testCase = GetParam();
    const QByteArray canonical(CanonicalCsv.data(), static_cast<qsizetype>(CanonicalCsv.size()));
    const QByteArray input(testCase.Input.data(), static_cast<qsizetype>(testCase.Input.size()));
    for (const QStringList& command :
         {QStringList{QStringLiteral("summary"), QStringLiteral("--format"),
                      QStringLiteral("json")},
          QStringList{QStringLiteral("export")},
          QStringList{QStringLiteral("consolidate"), QStringLiteral("--date"),
                      QStringLiteral("2020-01-01")}}) {
        const TCliRun expected =
            run(command + QStringList{QStringLiteral("--from"), QStringLiteral("csv"),
                                      QStringLiteral("-")},
                QStringLiteral("C.UTF-8"), canonical);
        ASSERT_EQ(expected.Status, 0) << expected.Errors;
        const TCliRun shaped = run(command + testCase.Options + QStringList{QStringLiteral("-")},
                                   QStringLiteral("C.UTF-8"), input);
        EXPECT_EQ(shaped.Status, 0) << shaped.Errors;
        EXPECT_EQ(shaped.Out, expected.Out) << command.join(u' ').toStdString();
        EXPECT_EQ(shaped.Errors, testCase.Errors);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TCliInputShapeTest, ::testing::ValuesIn(ShapeCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(TCliInputShapeTest, AnUnknownSeparatorIsAUsageError) {
    const TCliRun result = run({QStringLiteral("summary"), QStringLiteral("--separator"),
                                QStringLiteral("|"), QStringLiteral("-")});
    EXPECT_EQ(result.Status, 64);
    EXPECT_EQ(result.Errors,
              "velmora-cli: unknown separator \"|\"; expected \",\", \";\" or tab\n");
}

// JSON numbers give what the same digits give in CSV, never what the nearest double gives.
TEST_F(TCliInputShapeTest, JsonNumbersKeepEveryDigit) {
    const QByteArray json = R"([{"description": "A", "balance": 1000, "rate": 5.0000000000000001},
        {"description": "B", "balance": 1000000000000000000000000000000, "rate": 5.25},
        {"description": "C", "balance": 12345678901234567890, "rate": 1E+1}])";
    const QByteArray csv = "description,balance,rate\nA,1000,5.0000000000000001\n"
                           "B,1000000000000000000000000000000,5.25\nC,12345678901234567890,10\n";
    const QStringList consolidate{QStringLiteral("consolidate"), QStringLiteral("--date"),
                                  QStringLiteral("2020-01-01"), QStringLiteral("--from")};
    const TCliRun fromJson =
        run(consolidate + QStringList{QStringLiteral("json"), QStringLiteral("-")},
            QStringLiteral("C.UTF-8"), json);
    const TCliRun fromCsv =
        run(consolidate + QStringList{QStringLiteral("csv"), QStringLiteral("-")},
            QStringLiteral("C.UTF-8"), csv);
    ASSERT_EQ(fromCsv.Status, 0) << fromCsv.Errors;
    EXPECT_EQ(fromJson.Status, 0) << fromJson.Errors;
    EXPECT_EQ(fromJson.Out, fromCsv.Out);

    const TCliRun exported = run({QStringLiteral("export"), QStringLiteral("--from"),
                                  QStringLiteral("json"), QStringLiteral("-")},
                                 QStringLiteral("C.UTF-8"), json);
    EXPECT_EQ(exported.Out, "description,balance,rate\r\nA,1000,5.0000000000000001\r\n"
                            "B,1000000000000000000000000000000,5.25\r\n"
                            "C,12345678901234567890,10\r\n");
}

TEST_F(TCliInputShapeTest, AJsonNumberBeyondTheWindowsRangeHasASentenceOfItsOwn) {
    const TCliRun result =
        run({QStringLiteral("summary"), QStringLiteral("--from"), QStringLiteral("json"),
             QStringLiteral("-")},
            QStringLiteral("C.UTF-8"), R"([{"description": "A", "balance": 1e400, "rate": 5}])");
    EXPECT_EQ(result.Status, 65);
    EXPECT_EQ(result.Errors, "velmora-cli: /0/balance: expected a number, found \"1e400\", larger "
                             "than the 1.7E308 a field of the window takes\n");
}

struct TBoundCase {
    std::string_view Name;
    QStringList Arguments; // "zero.csv" is a link to /dev/zero
    QByteArray Input;
    std::string_view Errors; // the start of standard error
};

const TBoundCase BoundCases[] = {
    {"EndlessDevice",
     {QStringLiteral("summary"), QStringLiteral("/dev/zero")},
     {},
     "velmora-cli: line 1, column 1: expected a field of at most 1 MiB, found a longer one"},
    {"EndlessDeviceExported",
     {QStringLiteral("export"), QStringLiteral("/dev/zero")},
     {},
     "velmora-cli: line 1, column 1: expected a field of at most 1 MiB"},
    {"EndlessDeviceReadAsCsv",
     {QStringLiteral("rows"), QStringLiteral("--from"), QStringLiteral("csv"),
      QStringLiteral("/dev/zero")},
     {},
     "velmora-cli: line 1, column 1: expected a field of at most 1 MiB"},
    {"LinkToAnEndlessDevice",
     {QStringLiteral("summary"), QStringLiteral("zero.csv")},
     {},
     "velmora-cli: line 1, column 1: expected a field of at most 1 MiB"},
    {"LongLineOnStandardInput",
     {QStringLiteral("summary"), QStringLiteral("-")},
     "description,balance,rate\n" + (QByteArray(1 << 20, 'x') + ',').repeated(5) + "\n",
     "velmora-cli: line 2: expected a line of at most 4 MiB"},
    {"ManyFieldsOnStandardInput",
     {QStringLiteral("summary"), QStringLiteral("-")},
     "description,balance,rate\n" + QByteArray(3 << 20, ',') + "\n",
     "velmora-cli: line 2, column 1025: expected at most 1024 fields in a line"},
    {"LongFieldOnStandardInput",
     {QStringLiteral("summary"), QStringLiteral("-")},
     "description,balance,rate\nCard," + QByteArray(2 << 20, '1') + ",2\n",
     "velmora-cli: line 2, column 6: expected a field of at most 1 MiB"},
};

class TCliInputBoundTest : public TCliProcessTest,
                           public ::testing::WithParamInterface<TBoundCase> {};

TEST_P(TCliInputBoundTest, RefusesWithABadInputStatus) {
    const TBoundCase& testCase = GetParam();
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), pathOf(QStringLiteral("zero.csv"))));
    const TCliRun result = run(testCase.Arguments, QStringLiteral("C.UTF-8"), testCase.Input);
    EXPECT_EQ(result.Status, 65);
    EXPECT_EQ(result.Errors.substr(0, testCase.Errors.size()), testCase.Errors) << result.Errors;
    EXPECT_TRUE(result.Out.empty());
}

INSTANTIATE_TEST_SUITE_P(Bounds, TCliInputBoundTest, ::testing::ValuesIn(BoundCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// A file larger than its bound is refused from its size, before a byte of it is read: the
// files here are sparse, so they cost no disk and reading them would take a long while.
struct TSizeCase {
    std::string_view Name;
    QString File;
    qint64 Size;
    std::string_view Errors;
};

const TSizeCase SizeCases[] = {
    {"Json", QStringLiteral("big.json"), (qint64{1} << 30) + 1,
     "velmora-cli: big.json: expected an input of at most 1 GiB, found 1073741825 bytes\n"},
    {"Csv", QStringLiteral("big.csv"), (qint64{16} << 30) + 1,
     "velmora-cli: big.csv: expected an input of at most 16 GiB, found 17179869185 bytes\n"},
};

class TCliInputSizeTest : public TCliProcessTest,
                          public ::testing::WithParamInterface<TSizeCase> {};

TEST_P(TCliInputSizeTest, RefusesFromTheSizeBeforeReading) {
    const TSizeCase& testCase = GetParam();
    QFile file(pathOf(testCase.File));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    if (!file.resize(testCase.Size)) {
        GTEST_SKIP() << "this file system holds no file of " << testCase.Size << " bytes";
    }
    file.close();
    const TCliRun result = run({QStringLiteral("export"), testCase.File});
    EXPECT_EQ(result.Status, 65);
    EXPECT_EQ(result.Errors, testCase.Errors);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TCliInputSizeTest, ::testing::ValuesIn(SizeCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
