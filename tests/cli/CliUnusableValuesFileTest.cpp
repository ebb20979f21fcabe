// SPDX-License-Identifier: MIT
// A values file that cannot be used is an error with its cause, whether its path is given or
// the command reads the window's file by default, and an import never writes over it.
#include "CliProcess.h"
#include "storage/ValuesFile.h"

#include <QFileInfo>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

const std::string Rows = "[LastValues]\r\nDescription1=Rent\r\nBalance1=750\r\nRate1=4\r\n";

enum class TPlanted { SymbolicLink, Fifo, Folder, HardLink, TooLarge };

struct TUnusableCase {
    std::string_view Name;
    TPlanted Planted;
    std::string_view Reason; // what follows the path in the message
    bool ImportRefused;      // else replaced by an import, as by the window's save
};

void PrintTo(const TUnusableCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TUnusableCase UnusableCases[] = {
    {"SymbolicLink", TPlanted::SymbolicLink, "it is a symbolic link, which is never followed",
     false},
    {"Fifo", TPlanted::Fifo,
     "it is a special file (a pipe, a device or a socket), not a regular file", true},
    {"Folder", TPlanted::Folder, "it is a folder, not a file", true},
    {"HardLink", TPlanted::HardLink, "it has a second name (a hard link)", true},
    {"TooLarge", TPlanted::TooLarge, "it is larger than any values file (64 MiB)", true},
};

class TCliUnusableValuesFileTest : public TCliProcessTest,
                                   public ::testing::WithParamInterface<TUnusableCase> {
protected:
    void SetUp() override {
        TCliProcessTest::SetUp();
        const QByteArray name = QFile::encodeName(valuesPath());
        const QString elsewhere = pathOf(QStringLiteral("elsewhere.ini"));
        switch (GetParam().Planted) {
        case TPlanted::SymbolicLink:
            WriteBytes(elsewhere, Rows);
            ASSERT_TRUE(QFile::link(elsewhere, valuesPath()));
            break;
        case TPlanted::Fifo:
            ASSERT_EQ(::mkfifo(name.constData(), 0666), 0);
            break;
        case TPlanted::Folder:
            ASSERT_TRUE(QDir().mkpath(valuesPath()));
            break;
        case TPlanted::HardLink:
            WriteBytes(elsewhere, Rows);
            ASSERT_EQ(::link(QFile::encodeName(elsewhere).constData(), name.constData()), 0);
            break;
        case TPlanted::TooLarge:
            WriteBytes(valuesPath(), Rows);
            ASSERT_TRUE(QFile::resize(valuesPath(), static_cast<qint64>(MaxValuesFileSize) + 1));
            break;
        }
    }

    std::string expectedMessage() const {
        return valuesPath().toStdString() + ": " + std::string(GetParam().Reason);
    }
};

TEST_P(TCliUnusableValuesFileTest, ReadingItByDefaultFailsAsWhenItsPathIsGiven) {
    for (const char* command : {"summary", "rows", "export", "consolidate"}) {
        SCOPED_TRACE(command);
        const TCliRun byDefault = run({QString::fromLatin1(command)});
        EXPECT_EQ(byDefault.Status, 66) << byDefault.Errors;
        EXPECT_EQ(byDefault.Out, "");
        EXPECT_NE(byDefault.Errors.find(expectedMessage()), std::string::npos) << byDefault.Errors;

        const TCliRun named = run({QString::fromLatin1(command), QStringLiteral("--from"),
                                   QStringLiteral("ini"), valuesPath()});
        EXPECT_EQ(named.Status, 66) << named.Errors;
        EXPECT_EQ(named.Errors, byDefault.Errors);
    }
}

TEST_P(TCliUnusableValuesFileTest, ImportSaysWhyItCannotWriteAndLeavesIt) {
    const QFileInfo before(valuesPath());
    const TCliRun result = run({QStringLiteral("import"), QStringLiteral("-")},
                               QStringLiteral("C.UTF-8"), "description,balance,rate\nNew,1,2\n");
    if (!GetParam().ImportRefused) {
        EXPECT_EQ(result.Status, 0) << result.Errors;
        EXPECT_FALSE(QFileInfo(valuesPath()).isSymLink());
        EXPECT_EQ(ReadBytes(pathOf(QStringLiteral("elsewhere.ini"))), Rows)
            << "not written through";
        return;
    }
    EXPECT_EQ(result.Status, 74) << result.Errors;
    EXPECT_NE(result.Errors.find("Unable to write to " + expectedMessage()), std::string::npos)
        << result.Errors;
    EXPECT_NE(result.Errors.find("the values file is as it was"), std::string::npos);
    const QFileInfo after(valuesPath());
    EXPECT_EQ(after.isDir(), before.isDir());
    EXPECT_EQ(after.isFile(), before.isFile());
    EXPECT_EQ(after.size(), before.size());
}

INSTANTIATE_TEST_SUITE_P(Kinds, TCliUnusableValuesFileTest, ::testing::ValuesIn(UnusableCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
