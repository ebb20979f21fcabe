// SPDX-License-Identifier: MIT
// What the POSIX file system does beyond what every system's does (FileSystemContract.h):
// FIFOs, sockets and devices at the name, the shared mode, every system call failing, and two
// copies saving at once.
#include "TFaultySystemCalls.h"
#include "platform/linux/TPosixFileSystem.h"
#include "storage/FileWriteError.h"
#include "storage/TemporaryFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace velmora {
namespace {

constexpr std::string_view OldBytes = "[LastValues]\r\nDescription1=Old\r\n";
constexpr std::string_view NewBytes = "[LastValues]\r\nDescription1=New\r\nBalance1=5\r\n";
constexpr std::size_t Limit = 64;

std::string ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<none>");
}

void WriteAll(const QString& path, std::string_view bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), std::ssize(bytes)), std::ssize(bytes));
}

class TFileSystemTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& name = QStringLiteral("qelvin.ini")) const {
        return m_dir.filePath(name);
    }

    /// Every name in the folder that a replace would take for one of its temporary files.
    QStringList temporaryFiles() const {
        QStringList found;
        for (const QString& name :
             QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System)) {
            if (IsTemporaryFileName(name.toStdString(), "qelvin.ini")) {
                found.push_back(name);
            }
        }
        return found;
    }

    QTemporaryDir m_dir;
};

enum class TPlanted {
    Nothing,
    RegularFile,
    Fifo,
    Socket,
    Folder,
    LinkToFile,
    HardLinkToFile,
    LinkToDevZero,
    DanglingLink,
    LongFile
};

struct TPlantedCase {
    std::string_view Name;
    TPlanted Planted;
    TFileReadStatus Read;
    bool Replaceable;                                   // whether a replace may take the name
    TUnreadableCause Cause = TUnreadableCause::Unknown; // when Unreadable
};

void PrintTo(const TPlantedCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TPlantedCase PlantedCases[] = {
    {"Nothing", TPlanted::Nothing, TFileReadStatus::Missing, true},
    {"RegularFile", TPlanted::RegularFile, TFileReadStatus::Read, true},
    {"Fifo", TPlanted::Fifo, TFileReadStatus::Unreadable, false, TUnreadableCause::SpecialFile},
    {"Socket", TPlanted::Socket, TFileReadStatus::Unreadable, false, TUnreadableCause::SpecialFile},
    {"Folder", TPlanted::Folder, TFileReadStatus::Unreadable, false, TUnreadableCause::Folder},
    {"LinkToFile", TPlanted::LinkToFile, TFileReadStatus::SymbolicLink, true},
    // A second name of another file: reading it would read that file.
    {"HardLinkToFile", TPlanted::HardLinkToFile, TFileReadStatus::Unreadable, true,
     TUnreadableCause::SecondName},
    {"LinkToDevZero", TPlanted::LinkToDevZero, TFileReadStatus::SymbolicLink, true},
    {"DanglingLink", TPlanted::DanglingLink, TFileReadStatus::SymbolicLink, true},
    {"LongerThanLimit", TPlanted::LongFile, TFileReadStatus::TooLarge, true},
};

class TPlantedTest : public TFileSystemTest, public testing::WithParamInterface<TPlantedCase> {
protected:
    void SetUp() override {
        TFileSystemTest::SetUp();
        const QByteArray name = QFile::encodeName(path());
        switch (GetParam().Planted) {
        case TPlanted::Nothing:
            break;
        case TPlanted::RegularFile:
            WriteAll(path(), OldBytes);
            break;
        case TPlanted::Fifo:
            ASSERT_EQ(::mkfifo(name.constData(), 0666), 0);
            break;
        case TPlanted::Socket: {
            m_socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            ASSERT_LT(static_cast<std::size_t>(name.size()), sizeof(address.sun_path));
            std::copy(name.begin(), name.end(), address.sun_path);
            ASSERT_EQ(
                ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
            break;
        }
        case TPlanted::Folder:
            ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("qelvin.ini")));
            break;
        case TPlanted::LinkToFile:
            WriteAll(path(QStringLiteral("elsewhere")), OldBytes);
            ASSERT_TRUE(QFile::link(path(QStringLiteral("elsewhere")), path()));
            break;
        case TPlanted::HardLinkToFile:
            WriteAll(path(QStringLiteral("elsewhere")), OldBytes);
            ASSERT_EQ(::link(QFile::encodeName(path(QStringLiteral("elsewhere"))).constData(),
                             name.constData()),
                      0);
            break;
        case TPlanted::LinkToDevZero:
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path()));
            break;
        case TPlanted::DanglingLink:
            ASSERT_TRUE(QFile::link(path(QStringLiteral("never")), path()));
            break;
        case TPlanted::LongFile:
            WriteAll(path(), std::string(Limit + 1, 'x'));
            break;
        }
    }

    void TearDown() override {
        if (m_socket >= 0) {
            ::close(m_socket);
        }
    }

    int m_socket = -1;
};

TEST_P(TPlantedTest, ReadNeitherFollowsNorBlocks) {
    TPosixFileSystem files;
    const TFileRead read = files.Read(path(), Limit);
    EXPECT_EQ(read.Status, GetParam().Read);
    EXPECT_EQ(read.Bytes, read.Status == TFileReadStatus::Read ? OldBytes : "");
    if (read.Status == TFileReadStatus::Unreadable) {
        EXPECT_EQ(read.Cause, GetParam().Cause);
    }
}

TEST_P(TPlantedTest, ReplaceTakesOnlyFilesAndLinks) {
    TPosixFileSystem files;
    const QFileInfo before(path());
    if (GetParam().Replaceable) {
        files.Replace(path(), NewBytes);
        const QFileInfo after(path());
        EXPECT_TRUE(after.isFile() && !after.isSymLink());
        EXPECT_EQ(ReadAll(path()), NewBytes);
    } else {
        EXPECT_THROW(files.Replace(path(), NewBytes), EFileWriteError);
        const QFileInfo after(path());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_TRUE(after.exists());
    }
    if (GetParam().Planted == TPlanted::LinkToFile ||
        GetParam().Planted == TPlanted::HardLinkToFile) {
        EXPECT_EQ(ReadAll(path(QStringLiteral("elsewhere"))), OldBytes) << "the link was followed";
    }
    EXPECT_TRUE(temporaryFiles().isEmpty()) << temporaryFiles().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(AtTheName, TPlantedTest, testing::ValuesIn(PlantedCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(TFileSystemTest, ReadStopsAtTheLimitWhenTheFileKeepsGrowing) {
    // A file that grows while it is read: the size taken before the read says it fits, the
    // read finds more. Simulated by calls that report a smaller size than the file has.
    class TShrinkingSize : public TSystemCalls {
    public:
        int Fstat(int fd, struct stat* status) override {
            const int result = TSystemCalls::Fstat(fd, status);
            status->st_size = 1;
            return result;
        }
    } calls;
    WriteAll(path(), std::string(Limit + 10, 'z'));
    TPosixFileSystem files(calls);
    EXPECT_EQ(files.Read(path(), Limit).Status, TFileReadStatus::TooLarge);
}

TEST_F(TFileSystemTest, UnreadableFileIsUnreadableForAnyUser) {
    WriteAll(path(), OldBytes);
    TFaultySystemCalls calls;
    calls.FailAt = 0;
    calls.Error = EACCES;
    TPosixFileSystem files(calls);
    const TFileRead read = files.Read(path(), Limit);
    EXPECT_EQ(read.Status, TFileReadStatus::Unreadable);
    EXPECT_EQ(read.Cause, TUnreadableCause::NotPermitted);
    ASSERT_FALSE(calls.Calls.empty());
    EXPECT_EQ(calls.Calls.front().Name, "Open");
}

TEST_F(TFileSystemTest, FailingReadIsUnreadable) {
    WriteAll(path(), OldBytes);
    TFaultySystemCalls probe;
    TPosixFileSystem(probe).Read(path(), Limit);
    for (std::size_t i = 0; i < probe.Calls.size(); ++i) {
        if (probe.Calls[i].Name != "Fstat" && probe.Calls[i].Name != "Read") {
            continue;
        }
        SCOPED_TRACE(probe.Calls[i].Name);
        TFaultySystemCalls calls;
        calls.FailAt = i;
        const TFileRead read = TPosixFileSystem(calls).Read(path(), Limit);
        EXPECT_EQ(read.Status, TFileReadStatus::Unreadable);
        EXPECT_EQ(read.Cause, TUnreadableCause::ReadFailed);
    }
}

TEST_F(TFileSystemTest, NewFileIsSharedWhateverTheUmask) {
    const mode_t previous = ::umask(077);
    TPosixFileSystem files;
    files.Replace(path(), OldBytes);
    files.Replace(path(), NewBytes);
    ::umask(previous);
    EXPECT_EQ(QFileInfo(path()).permissions() & 0x0FFF, QFileDevice::Permissions(0x0666))
        << "read and write for owner, group and others";
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0666U);
}

TEST_F(TFileSystemTest, ShortWritesStillWriteEverything) {
    const std::string bytes(5000, 'w');
    TFaultySystemCalls calls;
    calls.WriteLimit = 7;
    TPosixFileSystem(calls).Replace(path(), bytes);
    EXPECT_EQ(ReadAll(path()), bytes);
}

TEST_F(TFileSystemTest, WriteWithoutProgressFails) {
    WriteAll(path(), OldBytes);
    TFaultySystemCalls calls;
    calls.WritesMakeNoProgress = true;
    EXPECT_THROW(TPosixFileSystem(calls).Replace(path(), NewBytes), EFileWriteError);
    EXPECT_EQ(ReadAll(path()), OldBytes);
    EXPECT_TRUE(temporaryFiles().isEmpty());
}

TEST_F(TFileSystemTest, RemovesOnlyStaleTemporaryFilesOfItsOwnNames) {
    const QString stale = QStringLiteral(".qelvin.ini.abcdefghij12.tmp");
    const QString busy = QStringLiteral(".qelvin.ini.busybusybusy.tmp");
    const QString folderLike = QStringLiteral(".qelvin.ini.folderfolder.tmp");
    const QString linkLike = QStringLiteral(".qelvin.ini.linklinklink.tmp");
    const QStringList foreign = {QStringLiteral(".qelvin.ini.short.tmp"),
                                 QStringLiteral(".other.ini.abcdefghij12.tmp"),
                                 QStringLiteral("qelvin.ini.abcdefghij12.tmp"),
                                 QStringLiteral(".qelvin.ini.ABCDEFGHIJ12.tmp")};
    for (const QString& name : QStringList{stale, busy} + foreign) {
        WriteAll(path(name), "x");
    }
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(folderLike));
    WriteAll(path(QStringLiteral("target")), "keep");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("target")), path(linkLike)));
    // A replace still at work holds the lock on its temporary file.
    const int held = ::open(QFile::encodeName(path(busy)).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    TPosixFileSystem().Replace(path(), NewBytes);
    ::close(held);

    EXPECT_FALSE(QFileInfo::exists(path(stale)));
    EXPECT_TRUE(QFileInfo::exists(path(busy)));
    EXPECT_TRUE(QFileInfo(path(folderLike)).isDir());
    EXPECT_TRUE(QFileInfo(path(linkLike)).isSymLink());
    EXPECT_EQ(ReadAll(path(QStringLiteral("target"))), "keep");
    for (const QString& name : foreign) {
        EXPECT_TRUE(QFileInfo::exists(path(name))) << name.toStdString();
    }
    EXPECT_EQ(ReadAll(path()), NewBytes);
}

// Each system call of a replace, made to fail in turn. The file is then the old one or the
// new one, never anything between, and no temporary file stays. Every step that produces
// the new file (create, mode, each write, flush, close, rename) and the flush of the folder
// must report its failure; where the folder flush fails the new file is already complete.
enum class TScenario { NoFile, OldFile, OldFileAndStaleTemporary, OldFileShortWrites };

struct TScenarioCase {
    std::string_view Name;
    TScenario Scenario;
};

void PrintTo(const TScenarioCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TScenarioCase Scenarios[] = {
    {"NoFile", TScenario::NoFile},
    {"OldFile", TScenario::OldFile},
    {"OldFileAndStaleTemporary", TScenario::OldFileAndStaleTemporary},
    {"OldFileShortWrites", TScenario::OldFileShortWrites},
};

class TInjectedFailureTest : public TFileSystemTest,
                             public testing::WithParamInterface<TScenarioCase> {
protected:
    void prepare() {
        QFile::remove(path());
        for (const QString& name : temporaryFiles()) {
            QFile::remove(path(name));
        }
        if (GetParam().Scenario != TScenario::NoFile) {
            WriteAll(path(), OldBytes);
        }
        if (GetParam().Scenario == TScenario::OldFileAndStaleTemporary) {
            WriteAll(path(QStringLiteral(".qelvin.ini.killedkilled.tmp")), "half");
        }
    }

    std::string oldContent() const {
        return GetParam().Scenario == TScenario::NoFile ? std::string("<none>")
                                                        : std::string(OldBytes);
    }

    void configure(TFaultySystemCalls& calls) const {
        if (GetParam().Scenario == TScenario::OldFileShortWrites) {
            calls.WriteLimit = 9;
        }
    }
};

TEST_P(TInjectedFailureTest, EveryCallFailingKeepsOldOrNewFile) {
    prepare();
    TFaultySystemCalls probe;
    configure(probe);
    const std::string bigger = std::string(NewBytes) + std::string(40, ';');
    TPosixFileSystem(probe).Replace(path(), bigger);
    ASSERT_EQ(ReadAll(path()), bigger);

    const auto nameAt = [&](std::size_t i, std::size_t back) {
        return i >= back ? probe.Calls[i - back].Name : std::string();
    };
    for (std::size_t i = 0; i < probe.Calls.size(); ++i) {
        const std::string& name = probe.Calls[i].Name;
        SCOPED_TRACE(std::to_string(i) + ": " + name);
        prepare();
        TFaultySystemCalls calls;
        configure(calls);
        calls.FailAt = i;
        bool thrown = false;
        try {
            TPosixFileSystem(calls).Replace(path(), bigger);
        } catch (const EFileWriteError& error) {
            thrown = true;
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path().toStdString());
        }
        // Only a stale file whose removal failed may stay; this replace's own never does.
        for (const QString& left : temporaryFiles()) {
            EXPECT_EQ(left, QStringLiteral(".qelvin.ini.killedkilled.tmp"));
        }
        // The written file's close follows its flush; the folder's flush follows a close.
        const bool ownClose = name == "Close" && nameAt(i, 1) == "Fsync" && nameAt(i, 2) == "Write";
        const bool folderFlush = name == "Fsync" && nameAt(i, 1) == "Close";
        if (name == "Write" || name == "Fchmod" || name == "RenameAt" || name == "Fsync" ||
            ownClose) {
            EXPECT_TRUE(thrown);
        }
        EXPECT_EQ(ReadAll(path()), thrown && !folderFlush ? oldContent() : bigger);
    }
}

INSTANTIATE_TEST_SUITE_P(Replace, TInjectedFailureTest, testing::ValuesIn(Scenarios),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST_F(TFileSystemTest, FailingCreateOfTheTemporaryFileKeepsOldFile) {
    WriteAll(path(), OldBytes);
    for (const int error : {ENOSPC, EDQUOT, EACCES, EROFS}) {
        SCOPED_TRACE(error);
        TFaultySystemCalls probe;
        TPosixFileSystem(probe).Replace(path(), OldBytes);
        std::size_t create = 0;
        int openAts = 0;
        for (std::size_t i = 0; i < probe.Calls.size(); ++i) {
            if (probe.Calls[i].Name == "OpenAt") {
                ++openAts;
                create = i; // the last OpenAt of a replace over a file is the create
            }
        }
        ASSERT_GE(openAts, 2);
        TFaultySystemCalls calls;
        calls.FailAt = create;
        calls.Error = error;
        EXPECT_THROW(TPosixFileSystem(calls).Replace(path(), NewBytes), EFileWriteError);
        EXPECT_EQ(ReadAll(path()), OldBytes);
        EXPECT_TRUE(temporaryFiles().isEmpty());
    }
}

// Another copy of the program saves between this replace's create of its temporary file and
// the lock on it: its clean-up finds the new file unlocked, takes it for a stale one and
// removes it. The replace then starts again with a new temporary file, a bounded number of
// times, and never leaves one behind.
struct TInterruptedCreateCase {
    std::string_view Name;
    int Interruptions; // how many of this replace's creates another copy's save follows
    bool Succeeds;
};

void PrintTo(const TInterruptedCreateCase& c, std::ostream* os) {
    *os << c.Name;
}

constexpr TInterruptedCreateCase InterruptedCreateCases[] = {
    {"Once", 1, true},
    {"ThreeTimes", 3, true},
    {"EveryTime", std::numeric_limits<int>::max(), false},
};

class TInterruptedCreateTest : public TFileSystemTest,
                               public testing::WithParamInterface<TInterruptedCreateCase> {};

TEST_P(TInterruptedCreateTest, NewFileTakenByAnotherSaveIsMadeAgain) {
    static constexpr std::string_view OtherBytes = "[LastValues]\r\nDescription1=Other\r\n";
    class TOtherCopySavesAfterCreate : public TSystemCalls {
    public:
        TOtherCopySavesAfterCreate(QString path, int interruptions)
            : m_path(std::move(path)), m_left(interruptions) {}
        int OpenAt(int folder, const char* name, int flags, mode_t mode) override {
            const int fd = TSystemCalls::OpenAt(folder, name, flags, mode);
            if (fd >= 0 && (flags & O_CREAT) != 0 && m_left > 0) {
                --m_left;
                ++Saves;
                TPosixFileSystem().Replace(m_path, OtherBytes);
            }
            return fd;
        }
        int Saves = 0;

    private:
        QString m_path;
        int m_left;
    } calls(path(), GetParam().Interruptions);
    WriteAll(path(), OldBytes);

    if (GetParam().Succeeds) {
        TPosixFileSystem(calls).Replace(path(), NewBytes);
        EXPECT_EQ(ReadAll(path()), NewBytes);
        EXPECT_EQ(calls.Saves, GetParam().Interruptions);
    } else {
        EXPECT_THROW(TPosixFileSystem(calls).Replace(path(), NewBytes), EFileWriteError);
        EXPECT_EQ(ReadAll(path()), OtherBytes);
        EXPECT_LE(calls.Saves, TPosixFileSystem::MaxCreateAttempts);
    }
    EXPECT_TRUE(temporaryFiles().isEmpty()) << temporaryFiles().join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Replace, TInterruptedCreateTest, testing::ValuesIn(InterruptedCreateCases),
                         [](const auto& row) { return std::string(row.param.Name); });

// Every user may put names into the shared folder. However many there are, a replace reads
// a bounded part of the listing and examines a bounded number of them, and the clean-up still
// makes progress.
TEST_F(TFileSystemTest, PlantedNamesCostEverySaveBoundedWork) {
    constexpr int Planted = 2 * TPosixFileSystem::MaxListedEntries;
    for (int i = 0; i < Planted; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 12, 10, QLatin1Char('0'));
        WriteAll(path(QStringLiteral(".qelvin.ini.%1.tmp").arg(number)), "x");
        WriteAll(path(QStringLiteral("foreign%1").arg(number)), "x");
    }
    ASSERT_EQ(temporaryFiles().size(), Planted);
    TFaultySystemCalls calls;
    TPosixFileSystem(calls).Replace(path(), NewBytes);
    EXPECT_EQ(ReadAll(path()), NewBytes);

    const auto count = [&](std::string_view name) {
        return std::ranges::count_if(calls.Calls,
                                     [&](const auto& call) { return call.Name == name; });
    };
    EXPECT_LE(count("ReadDir"), TPosixFileSystem::MaxListedEntries);
    // Each examined name is opened once; the replace itself opens the name and its new file.
    EXPECT_LE(count("OpenAt"), TPosixFileSystem::MaxStaleChecks + 2);
    EXPECT_LT(temporaryFiles().size(), Planted) << "no stale file was removed";
}

// Two copies of the program (two users) saving at the same time: each one's clean-up looks at
// the other's temporary files all the while, and neither takes one still in use for stale.
TEST_F(TFileSystemTest, TwoCopiesSavingAtOnceBothSucceed) {
    constexpr int Saves = 200;
    const QString target = path();
    std::atomic<int> failures = 0;
    const auto save = [&](std::string_view bytes) {
        TPosixFileSystem files;
        for (int i = 0; i < Saves; ++i) {
            try {
                files.Replace(target, bytes);
            } catch (const EFileWriteError&) {
                ++failures;
            }
        }
    };
    std::thread other(save, "theirs");
    save("ours");
    other.join();

    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(ReadAll(target) == "ours" || ReadAll(target) == "theirs");
    EXPECT_TRUE(temporaryFiles().isEmpty()) << temporaryFiles().join(' ').toStdString();
}

} // namespace
} // namespace velmora
