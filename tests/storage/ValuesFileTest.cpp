// SPDX-License-Identifier: MIT
#include "storage/ValuesFile.h"

#include "TFaultySystemCalls.h"
#include "core/MathError.h"
#include "platform/linux/TPosixFileSystem.h"
#include "storage/FileWriteError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <type_traits>
#include <vector>

namespace velmora {
namespace {

// A failed save is an unidentified error to the user, never explained as a calculation.
static_assert(std::is_base_of_v<std::runtime_error, EFileWriteError>);
static_assert(!std::is_base_of_v<EMathError, EFileWriteError>);

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

void WriteBytes(const QString& path, QByteArrayView bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), bytes.size()), bytes.size());
}

TDebts TwoDebts() {
    TDebts debts;
    debts[0] = {"Credit card", 2500, 18.99};
    debts[1] = {"Car loan", 12000.5, 6.5};
    return debts;
}

TDebts FilledRows() {
    TDebts debts;
    for (TDebtRow& row : debts) {
        row = {"left over", 123.25, 4.5};
    }
    return debts;
}

// Everything below the folder, links not followed: what a failed save must leave alone.
std::map<std::string, std::string> Snapshot(const QString& root) {
    std::map<std::string, std::string> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        const std::string name = QDir(root).relativeFilePath(info.filePath()).toStdString();
        if (info.isSymLink()) {
            entries[name] = "link to " + info.symLinkTarget().toStdString();
        } else if (info.isDir()) {
            entries[name] = "folder";
        } else if (!info.isFile()) {
            entries[name] = "special file"; // a FIFO would block the read
        } else {
            entries[name] = ReadBytes(info.filePath()).toStdString();
        }
    }
    return entries;
}

// Takes the right to write a file or folder away for the guard's lifetime. Permissions bind
// nobody with administrator rights, but the immutable flag stops even their writes; the flag
// is cleared again when the guard goes, so the temporary folder can be removed.
class TWriteBlock {
public:
    TWriteBlock(const QString& path, QFileDevice::Permissions restricted)
        : m_path(path), m_permissions(QFile::permissions(path)) {
        QFile::setPermissions(m_path, restricted);
        if (Holds()) {
            m_blocked = true;
            return;
        }
        QFile::setPermissions(m_path, m_permissions);
        m_immutable =
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0;
        m_blocked = m_immutable && Holds();
    }
    ~TWriteBlock() { Lift(); }
    TWriteBlock(const TWriteBlock&) = delete;
    TWriteBlock& operator=(const TWriteBlock&) = delete;

    bool Blocked() const { return m_blocked; }

    void Lift() {
        if (m_immutable) {
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
            m_immutable = false;
        }
        QFile::setPermissions(m_path, m_permissions);
    }

private:
    bool Holds() const {
        if (QFileInfo(m_path).isDir()) {
            QFile probe(m_path + QStringLiteral("/probe"));
            const bool created = probe.open(QIODevice::NewOnly);
            if (created) {
                probe.remove();
            }
            return !created;
        }
        QFile probe(m_path);
        return !probe.open(QIODevice::WriteOnly | QIODevice::Append);
    }

    QString m_path;
    QFileDevice::Permissions m_permissions;
    bool m_immutable = false;
    bool m_blocked = false;
};

class TValuesFileTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name = QStringLiteral("qelvin.ini")) const {
        return m_dir.filePath(name);
    }

    bool load(QByteArrayView file, std::string_view decimalSeparator, TDebts& debts) {
        WriteBytes(path(), file);
        return LoadValuesFile(m_files, path(), decimalSeparator, debts).HasRunBefore;
    }

    QTemporaryDir m_dir;
    TPosixFileSystem m_files;
};

TEST_F(TValuesFileTest, FirstRunWithoutFileGivesDefaults) {
    struct TCase {
        std::string_view Name;
        QString Path;
    };
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder.ini")));
    WriteBytes(path(QStringLiteral("plain")), "[LastValues]\r\nBalance1=5\r\n");
    const TCase cases[] = {
        {"NoFile", path()},
        {"NoFolder", path(QStringLiteral("missing/qelvin.ini"))},
        {"ParentIsFile", path(QStringLiteral("plain/qelvin.ini"))},
        {"PathIsFolder", path(QStringLiteral("folder.ini"))},
        {"EmptyPath", QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDebts debts = FilledRows();
        EXPECT_FALSE(LoadValuesFile(m_files, c.Path, ".", debts).HasRunBefore);
        for (const TDebtRow& row : debts) {
            EXPECT_EQ(row.Description, "");
            EXPECT_EQ(row.Balance, 0.0);
            EXPECT_EQ(row.Rate, 0.0);
        }
    }
}

TEST_F(TValuesFileTest, UnreadableFileGivesDefaults) {
    WriteBytes(path(), "[LastValues]\r\nBalance1=5\r\n[GeneralValues]\r\nRun=1\r\n");
    TFaultySystemCalls calls;
    calls.FailAt = 0; // the open of the file
    calls.Error = EACCES;
    TPosixFileSystem files(calls);
    TDebts debts = FilledRows();
    const TLoadedValues loaded = LoadValuesFile(files, path(), ".", debts);
    EXPECT_FALSE(loaded.HasRunBefore);
    EXPECT_EQ(loaded.FileStatus, TFileReadStatus::Unreadable);
    EXPECT_EQ(debts[0].Balance, 0.0);
    EXPECT_EQ(debts[9].Description, "");
}

TEST_F(TValuesFileTest, OversizedFileGivesDefaultsAndIsNeverWritten) {
    WriteBytes(path(), "[LastValues]\r\nBalance1=5\r\n[GeneralValues]\r\nRun=1\r\n");
    // Sparse: the size is there, the disk blocks are not.
    ASSERT_TRUE(QFile::resize(path(), static_cast<qint64>(MaxValuesFileSize) + 1));
    TDebts debts = FilledRows();
    const TLoadedValues loaded = LoadValuesFile(m_files, path(), ".", debts);
    EXPECT_EQ(loaded.FileStatus, TFileReadStatus::TooLarge);
    EXPECT_FALSE(loaded.HasRunBefore);
    EXPECT_EQ(debts[0].Balance, 0.0);
    EXPECT_THROW(SaveValuesFile(m_files, path(), ".", TwoDebts(), true), EFileWriteError);
    EXPECT_EQ(QFileInfo(path()).size(), static_cast<qint64>(MaxValuesFileSize) + 1);
    EXPECT_TRUE(ReadBytes(path()).startsWith("[LastValues]\r\nBalance1=5\r\n"));
}

TEST_F(TValuesFileTest, FileAtTheLimitIsRead) {
    QByteArray file = "[LastValues]\r\nBalance1=5\r\n[GeneralValues]\r\nRun=1\r\n";
    file += QByteArray(static_cast<qsizetype>(MaxValuesFileSize) - file.size(), ';');
    TDebts debts;
    EXPECT_TRUE(load(file, ".", debts));
    EXPECT_EQ(debts[0].Balance, 5.0);
}

TEST_F(TValuesFileTest, LinkAtTheNameIsNeitherReadNorFollowed) {
    constexpr QByteArrayView Elsewhere = "[LastValues]\r\nDescription1=Not mine\r\n";
    WriteBytes(path(QStringLiteral("elsewhere.ini")), Elsewhere);
    ASSERT_TRUE(QFile::link(path(QStringLiteral("elsewhere.ini")), path()));
    TDebts debts;
    const TLoadedValues loaded = LoadValuesFile(m_files, path(), ".", debts);
    EXPECT_EQ(loaded.FileStatus, TFileReadStatus::SymbolicLink);
    EXPECT_EQ(debts[0].Description, "");

    SaveValuesFile(m_files, path(), ".", TwoDebts(), true);
    EXPECT_FALSE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(ReadBytes(path(QStringLiteral("elsewhere.ini"))), Elsewhere.toByteArray());
    TDebts read;
    EXPECT_TRUE(LoadValuesFile(m_files, path(), ".", read).HasRunBefore);
    EXPECT_EQ(read[0].Description, "Credit card");
}

TEST_F(TValuesFileTest, ReadsEveryRowAndClearsMissingKeys) {
    QByteArray file = "[GeneralValues]\r\nRun=1\r\n[LastValues]\r\n";
    for (int n = 1; n <= 10; n += 2) {
        const QByteArray number = QByteArray::number(n);
        file += "Description" + number + "=Row " + number + "\r\nBalance" + number + "=" + number +
                "00\r\nRate" + number + "=" + number + ".5\r\n";
    }
    TDebts debts = FilledRows();
    EXPECT_TRUE(load(file, ".", debts));
    for (std::size_t row = 0; row < debts.size(); ++row) {
        SCOPED_TRACE(row + 1);
        const bool written = row % 2 == 0;
        const double n = static_cast<double>(row + 1);
        EXPECT_EQ(debts[row].Description, written ? "Row " + std::to_string(row + 1) : "");
        EXPECT_EQ(debts[row].Balance, written ? n * 100 : 0.0);
        EXPECT_EQ(debts[row].Rate, written ? n + 0.5 : 0.0);
    }
}

struct TNumberCase {
    std::string_view Name;
    std::string_view Text;
    std::string_view DecimalSeparator;
    double Expected;
};

void PrintTo(const TNumberCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TNumberCase NumberCases[] = {
    {"Integer", "2500", ".", 2500},
    {"Fraction", "18.99", ".", 18.99},
    {"BlanksAround", "  12000.5  ", ".", 12000.5},
    {"Quoted", "\"6.5\"", ".", 6.5},
    {"Scientific", "1E-5", ".", 1e-5},
    {"Negative", "-3.25", ".", -3.25},
    {"CommaUnderPoint", "12000,5", ".", 12000.5},
    {"CommaUnderComma", "12000,5", ",", 12000.5},
    {"PointUnderComma", "12000.5", ",", 12000.5},
    {"TwoCommasUnderPoint", "12,000,5", ".", 0},
    {"ThousandsSeparator", "1,234.5", ".", 0},
    {"CurrencySymbol", "$5", ".", 0},
    {"Word", "five", ".", 0},
    {"Empty", "", ".", 0},
    {"BeyondDoubleRange", "1E400", ".", 0},
    {"NegativeBeyondDoubleRange", "-1E400", ".", 0},
};

class TStoredNumberTest : public TValuesFileTest,
                          public testing::WithParamInterface<TNumberCase> {};

TEST_P(TStoredNumberTest, ReadsBalance) {
    const TNumberCase& c = GetParam();
    const QByteArray text(c.Text.data(), std::ssize(c.Text));
    TDebts debts;
    EXPECT_FALSE(
        load("[LastValues]\r\nBalance1=" + text + "\r\nRate1=7\r\n", c.DecimalSeparator, debts));
    EXPECT_EQ(debts[0].Balance, c.Expected);
    EXPECT_EQ(debts[0].Rate, 7.0) << "an unusable neighbour must not stop the other keys";
}

INSTANTIATE_TEST_SUITE_P(Texts, TStoredNumberTest, testing::ValuesIn(NumberCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TRunCase {
    std::string_view Name;
    std::optional<std::string_view> Text; // no Run line at all when empty
    bool Expected;
};

void PrintTo(const TRunCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TRunCase RunCases[] = {
    {"One", "1", true},        {"Zero", "0", false},
    {"Two", "2", true},        {"Yes", "yes", false},
    {"HexZeroX", "0x1", true}, {"HexDollar", "$1F", true},
    {"HexZero", "$0", false},  {"Empty", "", false},
    {"Blanks", "   ", false},  {"Missing", std::nullopt, false},
};

class TRunFlagTest : public TValuesFileTest, public testing::WithParamInterface<TRunCase> {};

TEST_P(TRunFlagTest, ReadsFlag) {
    const TRunCase& c = GetParam();
    QByteArray file = "[GeneralValues]\r\nOther=1\r\n";
    if (c.Text) {
        file += "Run=" + QByteArray(c.Text->data(), std::ssize(*c.Text)) + "\r\n";
    }
    TDebts debts;
    EXPECT_EQ(load(file, ".", debts), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, TRunFlagTest, testing::ValuesIn(RunCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TDescriptionCase {
    std::string Name;
    std::string Written;
    std::string ReadBack;
};

void PrintTo(const TDescriptionCase& c, std::ostream* os) {
    *os << c.Name;
}

std::vector<TDescriptionCase> DescriptionCases() {
    const std::string letters(2047, 'x');
    return {
        {"Plain", "Credit card", "Credit card"},
        {"Empty", "", ""},
        {"BlanksAtBothEndsDropped", "  Credit card \t", "Credit card"},
        {"DoubleQuotesDropped", "\"Car loan\"", "Car loan"},
        {"SingleQuotesDropped", "'Car loan'", "Car loan"},
        {"InnerQuotesKept", "My \"best\" card", "My \"best\" card"},
        {"LineBreaksBecomeBlanks", "Line one\r\nLine two\nthree\rfour",
         "Line one  Line two three four"},
        {"LooksLikeSection", "[GeneralValues]", "[GeneralValues]"},
        {"LooksLikeComment", "; not a comment", "; not a comment"},
        {"Unicode", "Überziehung – 債務 € 💳 עברית", "Überziehung – 債務 € 💳 עברית"},
        {"CutTo2047", letters + "yz", letters},
        {"CutInsideCharacterDropsIt", letters.substr(1) + "é", letters.substr(1)},
    };
}

class TDescriptionTest : public TValuesFileTest,
                         public testing::WithParamInterface<TDescriptionCase> {};

TEST_P(TDescriptionTest, RoundTrips) {
    const TDescriptionCase& c = GetParam();
    TDebts written = TwoDebts();
    written[4].Description = c.Written;
    SaveValuesFile(m_files, path(), ".", written, true);

    TDebts read;
    EXPECT_TRUE(LoadValuesFile(m_files, path(), ".", read).HasRunBefore);
    EXPECT_EQ(read[4].Description, c.ReadBack);
    EXPECT_EQ(read[0].Description, "Credit card");
    EXPECT_EQ(read[1].Balance, 12000.5);
    EXPECT_EQ(ReadBytes(path()).count("\r\n"), 33) << "no value may add lines";
}

INSTANTIATE_TEST_SUITE_P(Texts, TDescriptionTest, testing::ValuesIn(DescriptionCases()),
                         [](const auto& row) { return row.param.Name; });

TEST_F(TValuesFileTest, WritesUtf8OnUtf8System) {
    TDebts debts;
    debts[0].Description = "Überziehung €";
    SaveValuesFile(m_files, path(), ".", debts, false);
    EXPECT_TRUE(ReadBytes(path()).contains("\r\nDescription1=\xC3\x9C"
                                           "berziehung \xE2\x82\xAC\r\n"));
}

struct TNumberWriteCase {
    std::string_view Name;
    double Value;
    std::string_view DecimalSeparator;
    std::string_view Text;
    double ReadBack;
};

const TNumberWriteCase NumberWriteCases[] = {
    {"Integer", 2500, ".", "2500", 2500},
    {"Fraction", 12000.5, ".", "12000.5", 12000.5},
    {"Comma", 12000.5, ",", "12000,5", 12000.5},
    {"RoundedTo15Digits", 0.1 + 0.2, ".", "0.3", 0.3},
    {"SmallScientific", 0.00001, ".", "1E-5", 0.00001},
    {"LargeScientific", 1e15, ".", "1E15", 1e15},
    {"Negative", -3.25, ",", "-3,25", -3.25},
};

TEST_F(TValuesFileTest, WritesNumbersAsTextItReadsBack) {
    for (const TNumberWriteCase& c : NumberWriteCases) {
        SCOPED_TRACE(c.Name);
        TDebts debts;
        debts[2].Rate = c.Value;
        SaveValuesFile(m_files, path(), c.DecimalSeparator, debts, false);
        const QByteArray line = "\r\nRate3=" + QByteArray(c.Text.data(), std::ssize(c.Text));
        EXPECT_TRUE(ReadBytes(path()).contains(line + "\r\n")) << ReadBytes(path()).toStdString();
        TDebts read;
        EXPECT_FALSE(LoadValuesFile(m_files, path(), c.DecimalSeparator, read).HasRunBefore);
        EXPECT_EQ(read[2].Rate, c.ReadBack);
    }
}

TEST_F(TValuesFileTest, CommaFileReadUnderEachSeparator) {
    struct TCase {
        std::string_view Name;
        std::string_view DecimalSeparator;
        double Balance;
    };
    constexpr TCase cases[] = {{"Point", ".", 12000.5}, {"Comma", ",", 12000.5}};
    SaveValuesFile(m_files, path(), ",", TwoDebts(), true);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDebts read;
        EXPECT_TRUE(LoadValuesFile(m_files, path(), c.DecimalSeparator, read).HasRunBefore);
        EXPECT_EQ(read[1].Balance, c.Balance);
        EXPECT_EQ(read[0].Balance, 2500.0) << "integers read under any separator";
    }
}

enum class TRows { Empty, TwoDebts, PastedLineBreaks };

struct TFixtureCase {
    std::string_view Name;
    std::string_view Folder; // under data/, with expected.ini and, if the file exists, before.ini
    TRows Rows;
    bool HasRunBefore;
};

void PrintTo(const TFixtureCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TFixtureCase FixtureCases[] = {
    {"FirstRun", "first-run", TRows::Empty, true},
    {"TwoDebts", "two-debts", TRows::TwoDebts, true},
    {"ForeignLinesKept", "foreign-lines", TRows::TwoDebts, true},
    {"LineFeedFileWithoutLastLineEnd", "line-feeds", TRows::Empty, true},
    {"ByteOrderMarkKept", "byte-order-mark", TRows::TwoDebts, false},
    {"PastedLineBreaks", "line-breaks", TRows::PastedLineBreaks, true},
};

TDebts MakeRows(TRows rows) {
    TDebts debts;
    switch (rows) {
    case TRows::Empty:
        break;
    case TRows::TwoDebts:
        debts = TwoDebts();
        break;
    case TRows::PastedLineBreaks:
        debts[0].Description = "Pasted\r\n[GeneralValues]\r\nRun=0";
        debts[1].Description = "a\nb\rc";
        break;
    }
    return debts;
}

class TFixtureFileTest : public TValuesFileTest,
                         public testing::WithParamInterface<TFixtureCase> {};

TEST_P(TFixtureFileTest, WritesExpectedBytes) {
    const TFixtureCase& c = GetParam();
    const QString folder = QStringLiteral(VELMORA_STORAGE_TEST_DATA "/") +
                           QString::fromUtf8(c.Folder.data(), std::ssize(c.Folder));
    const QString before = folder + QStringLiteral("/before.ini");
    if (QFileInfo::exists(before)) {
        WriteBytes(path(), ReadBytes(before));
    }
    SaveValuesFile(m_files, path(), ".", MakeRows(c.Rows), c.HasRunBefore);
    EXPECT_EQ(ReadBytes(path()).toStdString(),
              ReadBytes(folder + QStringLiteral("/expected.ini")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Files, TFixtureFileTest, testing::ValuesIn(FixtureCases),
                         [](const auto& row) { return std::string(row.param.Name); });

enum class TBlocker {
    MissingFolder,
    ParentIsFile,
    PathIsFolder,
    PathIsFifo,
    ReadOnlyFile,
    ReadOnlyFolder,
    UnreadableFile
};

struct TFailureCase {
    std::string_view Name;
    TBlocker Blocker;
    std::string_view Reason; // what the error says after the path, when it knows
};

void PrintTo(const TFailureCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TFailureCase FailureCases[] = {
    {"MissingFolder", TBlocker::MissingFolder, ""},
    {"ParentIsFile", TBlocker::ParentIsFile, ""},
    {"PathIsFolder", TBlocker::PathIsFolder, ": it is a folder, not a file"},
    {"PathIsFifo", TBlocker::PathIsFifo,
     ": it is a special file (a pipe, a device or a socket), not a regular file"},
    {"ReadOnlyFile", TBlocker::ReadOnlyFile, ""},
    {"ReadOnlyFolder", TBlocker::ReadOnlyFolder, ""},
    {"UnreadableFile", TBlocker::UnreadableFile, ": you do not have permission to read it"},
};

constexpr QByteArrayView OldFile = "; by hand\r\n[LastValues]\r\nDescription1=Old\r\nBalance1=1\r\n"
                                   "[Other]\r\nx=1\r\n";

class TFailedSaveTest : public TValuesFileTest, public testing::WithParamInterface<TFailureCase> {
protected:
    TFaultySystemCalls m_calls;
    TPosixFileSystem m_faultyFiles{m_calls};
};

TEST_P(TFailedSaveTest, ThrowsAndKeepsOldFile) {
    const QString folder = path(QStringLiteral("Free Velmora"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QString target = folder + QStringLiteral("/qelvin.ini");
    struct TBlockRequest {
        QString Path;
        QFileDevice::Permissions Permissions;
        int RefusedOpenAt; // which openat the system refuses when the block holds
    };
    std::optional<TBlockRequest> request;
    switch (GetParam().Blocker) {
    case TBlocker::MissingFolder:
        target = path(QStringLiteral("Missing/qelvin.ini"));
        break;
    case TBlocker::ParentIsFile:
        WriteBytes(folder + QStringLiteral("/plain"), OldFile);
        target = folder + QStringLiteral("/plain/qelvin.ini");
        break;
    case TBlocker::PathIsFolder:
        ASSERT_TRUE(QDir().mkpath(target));
        WriteBytes(target + QStringLiteral("/inside.ini"), OldFile);
        break;
    case TBlocker::PathIsFifo:
        ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0666), 0);
        break;
    case TBlocker::ReadOnlyFile:
        WriteBytes(target, OldFile);
        request = {target, QFileDevice::ReadOwner, 1}; // the check that the file may be written
        break;
    case TBlocker::ReadOnlyFolder:
        WriteBytes(target, OldFile);
        request = {folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner, 2}; // the new file
        break;
    case TBlocker::UnreadableFile:
        WriteBytes(target, OldFile);
        m_calls.FailAt = 0; // the open of the file
        m_calls.Error = EACCES;
        break;
    }
    const std::map<std::string, std::string> before = Snapshot(m_dir.path());
    std::optional<TWriteBlock> block;
    if (request) {
        block.emplace(request->Path, request->Permissions);
        if (!block->Blocked()) {
            // This user writes whatever the permissions say: the system's refusal is injected.
            block.reset();
            m_calls.FailOpenAt = request->RefusedOpenAt;
            m_calls.Error = EACCES;
        }
    }

    try {
        SaveValuesFile(m_faultyFiles, target, ".", TwoDebts(), true);
        ADD_FAILURE() << "the save did not fail";
    } catch (const EFileWriteError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Unable to write to " + target.toStdString() + std::string(GetParam().Reason));
    }

    if (block) {
        block->Lift();
    }
    EXPECT_EQ(Snapshot(m_dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Blockers, TFailedSaveTest, testing::ValuesIn(FailureCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// A whole file as the program writes it, with `description` as the bytes of row 1's
// description and `balance` as those of its balance.
QByteArray FullFile(QByteArrayView description, QByteArrayView balance = "0") {
    QByteArray file = "[LastValues]\r\n";
    for (int n = 1; n <= 10; ++n) {
        const QByteArray number = QByteArray::number(n);
        file += "Description" + number + "=" + (n == 1 ? description.toByteArray() : "") + "\r\n";
        file += "Balance" + number + "=" + (n == 1 ? balance.toByteArray() : "0") + "\r\n";
        file += "Rate" + number + "=0\r\n";
    }
    return file + "[GeneralValues]\r\nRun=1\r\n";
}

struct TRoundTripCase {
    std::string_view Name;
    std::string_view Description; // bytes in the file
    std::string_view Shown;       // the text the row gets, UTF-8
};

void PrintTo(const TRoundTripCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TRoundTripCase RoundTripCases[] = {
    {"Ascii", "Credit card", "Credit card"},
    {"Utf8", "Caf\xC3\xA9 \xE2\x82\xAC", "Café €"},
    {"Windows1252", "Caf\xE9", "Café"},
    {"Windows1252Symbols",
     "\x80 50 \x96 \x93"
     "card\x94",
     "€ 50 – “card”"},
    {"Windows1252UnassignedBytes", "\x81\x8D\x8F\x90\x9D",
     "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    {"MixedBytes", "\xC3\xA9\xE9", "Ã©é"},
};

class TRoundTripTest : public TValuesFileTest,
                       public testing::WithParamInterface<TRoundTripCase> {};

TEST_P(TRoundTripTest, UnchangedDescriptionKeepsItsBytes) {
    const TRoundTripCase& c = GetParam();
    const QByteArray file =
        FullFile(QByteArrayView(c.Description.data(), std::ssize(c.Description)));
    TDebts debts;
    ASSERT_TRUE(load(file, ".", debts));
    EXPECT_EQ(debts[0].Description, c.Shown);
    SaveValuesFile(m_files, path(), ".", debts, true);
    EXPECT_EQ(ReadBytes(path()).toStdString(), file.toStdString());
}

TEST_P(TRoundTripTest, EditedDescriptionIsWrittenAsUtf8) {
    const TRoundTripCase& c = GetParam();
    TDebts debts;
    ASSERT_TRUE(load(FullFile(QByteArrayView(c.Description.data(), std::ssize(c.Description))), ".",
                     debts));
    debts[0].Description += " é";
    SaveValuesFile(m_files, path(), ".", debts, true);
    const std::string expected = std::string(c.Shown) + " \xC3\xA9";
    EXPECT_EQ(ReadBytes(path()).toStdString(),
              FullFile(QByteArrayView(expected.data(), std::ssize(expected))).toStdString());
    TDebts read;
    ASSERT_TRUE(LoadValuesFile(m_files, path(), ".", read).HasRunBefore);
    EXPECT_EQ(read[0].Description, expected);
}

INSTANTIATE_TEST_SUITE_P(Descriptions, TRoundTripTest, testing::ValuesIn(RoundTripCases),
                         [](const auto& row) { return std::string(row.param.Name); });

struct TParseRuleCase {
    std::string_view Name;
    std::string_view SectionLine;
    std::string_view BalanceLine;
};

void PrintTo(const TParseRuleCase& c, std::ostream* os) {
    *os << c.Name;
}

// Files of ten rows whose first lines are written in ways the platform reads as the program's
// section and value; a save must change the value there and never add a second section.
constexpr TParseRuleCase ParseRuleCases[] = {
    {"CommentAfterSection", "[LastValues] ; note\r\n", "Balance1=5\r\n"},
    {"SectionWithoutClose", "[LastValues\r\n", "Balance1=5\r\n"},
    {"SectionWithBlanksWithoutClose", " [ LastValues \t\r\n", "Balance1=5\r\n"},
    {"VerticalTabsAroundValue", "[LastValues]\r\n", "Balance1=\v5\v\r\n"},
    {"VerticalTabsAroundName", "[\vLastValues\v]\r\n", "\vBalance1\v=5\r\n"},
};

class TParseRuleTest : public TValuesFileTest,
                       public testing::WithParamInterface<TParseRuleCase> {};

TEST_P(TParseRuleTest, ReadsAndWritesTheOneSection) {
    const TParseRuleCase& c = GetParam();
    const QByteArray full = FullFile("", "5");
    const QByteArray rest = full.mid(full.indexOf("Balance1=5\r\n") + 12);
    const QByteArray section(c.SectionLine.data(), std::ssize(c.SectionLine));
    const QByteArray balance(c.BalanceLine.data(), std::ssize(c.BalanceLine));
    TDebts debts;
    ASSERT_TRUE(load(section + "Description1=\r\n" + balance + rest, ".", debts));
    EXPECT_EQ(debts[0].Balance, 5.0);
    debts[0].Balance = 6;
    SaveValuesFile(m_files, path(), ".", debts, true);
    const QByteArray balanceName = balance.left(balance.indexOf('=') + 1);
    EXPECT_EQ(ReadBytes(path()).toStdString(),
              (section + "Description1=\r\n" + balanceName + "6\r\n" + rest).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Lines, TParseRuleTest, testing::ValuesIn(ParseRuleCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(TValuesFileTest, ReplacedLastLineGetsCarriageReturnLineFeed) {
    QByteArray file = FullFile("x");
    file.chop(2); // "Run=1" without its line end
    TDebts debts;
    ASSERT_TRUE(load(file, ".", debts));
    SaveValuesFile(m_files, path(), ".", debts, true);
    EXPECT_EQ(ReadBytes(path()).toStdString(), FullFile("x").toStdString());
}

} // namespace
} // namespace velmora
