// SPDX-License-Identifier: MIT
// Saves onto a real file system that runs out of room: a small memory file system mounted in
// a child process's own mount namespace (as root, or as any user where user namespaces are
// allowed), filled in one of several ways before the save. The save must fail with the write
// error, leave the old file byte for byte and no temporary file, and succeed once room is
// made again.
#include "platform/linux/TPosixFileSystem.h"
#include "storage/FileWriteError.h"
#include "storage/TemporaryFileName.h"
#include "storage/ValuesFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <sched.h>
#include <string>
#include <string_view>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

// The child's exit status when this system allows no private mount.
constexpr int CannotMount = 77;

enum class TFill {
    Everything,    // not one block left
    PartOfNewFile, // room for the start of the new file only
    EveryInode,    // blocks left, but no file can be created
};

struct TFullDiskCase {
    std::string_view Name;
    const char* MountOptions;
    TFill Fill;
};

const TFullDiskCase FullDiskCases[] = {
    {"NoBlockLeft", "size=128k,mode=0777", TFill::Everything},
    {"RoomForPartOfTheFile", "size=128k,mode=0777", TFill::PartOfNewFile},
    {"NoInodeLeft", "size=128k,nr_inodes=16,mode=0777", TFill::EveryInode},
};

std::ostream& operator<<(std::ostream& out, const TFullDiskCase& fullCase) {
    return out << fullCase.Name;
}

bool WriteProcFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

/// Moves the calling process into a mount namespace of its own: directly where it may, else
/// inside a new user namespace in which it is root.
bool EnterPrivateMountNamespace() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !WriteProcFile("/proc/self/setgroups", "deny") ||
            !WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    }
    // Mounts made from here on stay in this namespace.
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

/// Writes 4 KiB blocks to a new file until the file system refuses one; true when it did
/// so for want of room.
bool FillBlocks(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const std::string block(4096, 'f');
    ssize_t written = 0;
    do {
        written = ::write(fd, block.data(), block.size());
    } while (written > 0);
    const bool full = written < 0 && errno == ENOSPC;
    ::close(fd);
    return full;
}

/// Creates empty files until the file system has no inode left.
bool FillInodes(const std::string& folder) {
    for (int n = 0;; ++n) {
        const std::string path = folder + "/inode" + std::to_string(n);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            return errno == ENOSPC;
        }
        ::close(fd);
    }
}

/// Old content with a section of other keys that every save keeps, so the new file takes
/// several blocks.
std::string OldFile() {
    std::string bytes = "[LastValues]\r\nDescription1=Rent\r\nBalance1=750\r\nRate1=0\r\n"
                        "[GeneralValues]\r\nRun=1\r\n[Kept]\r\n";
    for (int n = 0; n < 600; ++n) {
        bytes += "Line" + std::to_string(n) + "=kept by every save\r\n";
    }
    return bytes;
}

std::string ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<none>");
}

std::string TemporaryFiles(const QString& folder) {
    std::string names;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (IsTemporaryFileName(name.toStdString(), "qelvin.ini")) {
            names += name.toStdString() + " ";
        }
    }
    return names;
}

/// Runs in the child, on the mounted file system; returns what went wrong, or nothing.
std::string SaveOntoFullDisk(const TFullDiskCase& fullCase, const QString& folder) {
    const QString path = folder + QStringLiteral("/qelvin.ini");
    const std::string old = OldFile();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(old.data(), static_cast<qint64>(old.size())) !=
                static_cast<qint64>(old.size()) ||
            !file.flush()) {
            return "the old file could not be written";
        }
    }
    const std::string filler = folder.toStdString() + "/filler";
    switch (fullCase.Fill) {
    case TFill::Everything:
        if (!FillBlocks(filler)) {
            return "the file system was not filled";
        }
        break;
    case TFill::PartOfNewFile: {
        // One block freed again: the new file, as long as the old one, needs several.
        struct stat filled {};
        if (!FillBlocks(filler) || ::stat(filler.c_str(), &filled) != 0 || filled.st_size < 4096 ||
            ::truncate(filler.c_str(), filled.st_size - 4096) != 0) {
            return "the file system was not filled";
        }
        break;
    }
    case TFill::EveryInode:
        if (!FillInodes(folder.toStdString())) {
            return "the inodes were not used up";
        }
        break;
    }

    TPosixFileSystem files;
    TDebts debts;
    debts[0] = {"Rent", 800, 0};
    debts[1] = {"Car", 12000.5, 6.5};
    try {
        SaveValuesFile(files, path, ".", debts, true);
        return "the save onto a full file system reported success";
    } catch (const EFileWriteError&) {
    }
    if (ReadAll(path) != old) {
        return "the old file changed";
    }
    if (const std::string left = TemporaryFiles(folder); !left.empty()) {
        return "temporary files left: " + left;
    }

    // Once there is room again, the same save goes through.
    ::unlink(filler.c_str());
    for (int n = 0; ::unlink((folder.toStdString() + "/inode" + std::to_string(n)).c_str()) == 0;
         ++n) {
    }
    try {
        SaveValuesFile(files, path, ".", debts, true);
    } catch (const EFileWriteError& error) {
        return std::string("the save with room failed: ") + error.what();
    }
    TDebts reread;
    if (LoadValuesFile(files, path, ".", reread).FileStatus != TFileReadStatus::Read ||
        reread[0].Balance != 800 || reread[1].Description != "Car" ||
        ReadAll(path).find("Line599=kept by every save\r\n") == std::string::npos) {
        return "the save with room did not write the rows and the kept lines";
    }
    return {};
}

class TFullDiskTest : public testing::TestWithParam<TFullDiskCase> {};

TEST_P(TFullDiskTest, SaveFailsAndKeepsOldFile) {
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int report[2];
    ASSERT_EQ(::pipe(report), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        if (!EnterPrivateMountNamespace() ||
            ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", 0,
                    GetParam().MountOptions) != 0) {
            ::_exit(CannotMount);
        }
        const std::string failure = SaveOntoFullDisk(GetParam(), dir.path());
        const bool reported = ::write(report[1], failure.data(), failure.size()) ==
                              static_cast<ssize_t>(failure.size());
        ::_exit(reported ? 0 : 1);
    }
    ::close(report[1]);
    std::string failure;
    char buffer[256];
    for (ssize_t got = 0; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) {
        failure.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    if (WEXITSTATUS(status) == CannotMount) {
        GTEST_SKIP() << "this system allows no private mount of a memory file system";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(failure, "");
}

INSTANTIATE_TEST_SUITE_P(Fills, TFullDiskTest, testing::ValuesIn(FullDiskCases),
                         [](const auto& row) { return std::string(row.param.Name); });

} // namespace
} // namespace velmora
