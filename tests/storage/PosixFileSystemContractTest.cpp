// SPDX-License-Identifier: MIT
#include "FileSystemContract.h"
#include "platform/linux/TPosixFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velmora::contract {
namespace {

struct TPosixSystem {
    using FileSystem = TPosixFileSystem;
    static constexpr int StaleChecks = TPosixFileSystem::MaxStaleChecks;

    static bool MakeHardLink(const QString& link, const QString& target) {
        return ::link(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
               0;
    }
    static bool MakeSymbolicLink(const QString& link, const QString& target) {
        return QFile::link(target, link);
    }
    // A replace still at work holds the lock on its temporary file.
    static std::shared_ptr<void> HoldAsWriter(const QString& path) {
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            return nullptr;
        }
        if (::flock(fd, LOCK_EX) != 0) {
            ::close(fd);
            return nullptr;
        }
        return {new int(fd), [](int* held) {
                    ::close(*held);
                    delete held;
                }};
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Posix, TFileSystemContract, TPosixSystem);

} // namespace
} // namespace velmora::contract
