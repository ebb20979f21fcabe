// SPDX-License-Identifier: MIT
#include "TPosixFileSystem.h"

#include "storage/FileWriteError.h"
#include "storage/TemporaryFileName.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>

namespace velmora {

namespace {

// The file is shared by every user of the machine: the next user's save must be able to
// replace it whatever the umask of the user who saved last.
constexpr mode_t SharedFileMode = 0666;
constexpr int ReadFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

struct TPathParts {
    std::string Folder;
    std::string Name;
};

TPathParts SplitPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return {".", path};
    }
    return {slash == 0 ? std::string("/") : path.substr(0, slash), path.substr(slash + 1)};
}

/// Thrown inside a replace; the caller turns it into the error that names the path.
struct TStepFailed {};

} // namespace

TFileRead TPosixFileSystem::Read(const QString& path, std::size_t maxBytes) {
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty()) {
        return {TFileReadStatus::Missing, {}};
    }
    // O_NOFOLLOW: a link planted at the name is not the file. O_NONBLOCK: a FIFO opens at once
    // and is then refused as no regular file.
    const int fd = m_calls.Open(encoded.constData(), ReadFlags);
    if (fd < 0) {
        if (errno == ELOOP) {
            return {TFileReadStatus::SymbolicLink, {}};
        }
        const bool absent = errno == ENOENT || errno == ENOTDIR;
        const bool denied = errno == EACCES || errno == EPERM;
        // A socket, or a device without its driver, cannot be opened at all.
        const bool special = errno == ENXIO || errno == ENODEV;
        return {absent ? TFileReadStatus::Missing : TFileReadStatus::Unreadable,
                {},
                denied    ? TUnreadableCause::NotPermitted
                : special ? TUnreadableCause::SpecialFile
                          : TUnreadableCause::ReadFailed};
    }
    TFileRead result{TFileReadStatus::Unreadable, {}, TUnreadableCause::ReadFailed};
    struct stat status {};
    const bool examined = m_calls.Fstat(fd, &status) == 0;
    if (examined && !S_ISREG(status.st_mode)) {
        result.Cause =
            S_ISDIR(status.st_mode) ? TUnreadableCause::Folder : TUnreadableCause::SpecialFile;
    } else if (examined && status.st_nlink != 1) {
        result.Cause = TUnreadableCause::SecondName;
    }
    // A file with a second name is not ours: wherever the kernel allows it, another user may
    // link a file of theirs into the shared folder, and its text would be shown and saved.
    if (examined && S_ISREG(status.st_mode) && status.st_nlink == 1) {
        const auto size = static_cast<std::size_t>(std::max<off_t>(status.st_size, 0));
        if (size > maxBytes) {
            result.Status = TFileReadStatus::TooLarge;
        } else {
            // One byte more than the file had, to see it grow past the limit while it is read.
            std::string bytes(std::min(size, maxBytes) + 1, '\0');
            std::size_t filled = 0;
            for (;;) {
                if (filled == bytes.size()) {
                    if (filled > maxBytes) {
                        result.Status = TFileReadStatus::TooLarge;
                        break;
                    }
                    bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
                }
                const ssize_t count =
                    m_calls.Read(fd, bytes.data() + filled, bytes.size() - filled);
                if (count < 0 && errno == EINTR) {
                    continue;
                }
                if (count < 0) {
                    break;
                }
                if (count == 0) {
                    bytes.resize(filled);
                    result = {TFileReadStatus::Read, std::move(bytes)};
                    break;
                }
                filled += static_cast<std::size_t>(count);
                if (filled > maxBytes) {
                    result.Status = TFileReadStatus::TooLarge;
                    break;
                }
            }
        }
    }
    // Nothing was written through this descriptor, so a failing close loses nothing.
    m_calls.Close(fd);
    return result;
}

void TPosixFileSystem::Replace(const QString& path, std::string_view bytes) {
    const TPathParts parts = SplitPath(QFile::encodeName(path).toStdString());
    if (parts.Name.empty() || parts.Name == "." || parts.Name == "..") {
        throw EFileWriteError(path);
    }
    const int folder = m_calls.Open(parts.Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        throw EFileWriteError(path);
    }
    try {
        replaceIn(folder, parts.Name, bytes);
    } catch (const TStepFailed&) {
        m_calls.Close(folder);
        throw EFileWriteError(path);
    } catch (...) {
        m_calls.Close(folder);
        throw;
    }
    m_calls.Close(folder);
}

void TPosixFileSystem::replaceIn(int folder, const std::string& name, std::string_view bytes) {
    removeStaleTemporaryFiles(folder, name);

    // A link at the name is replaced, never followed. Anything else but a regular file stays,
    // and so does a file this user may not write, though the folder would allow replacing it:
    // the person or the administrator made it read-only.
    struct stat present {};
    if (m_calls.FstatAt(folder, name.c_str(), &present, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISREG(present.st_mode)) {
            const int writable = m_calls.OpenAt(
                folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
            if (writable < 0) {
                throw TStepFailed{};
            }
            m_calls.Close(writable);
        } else if (!S_ISLNK(present.st_mode)) {
            throw TStepFailed{};
        }
    } else if (errno != ENOENT) {
        throw TStepFailed{};
    }

    const TLockedTemporary created = createTemporary(folder, name);
    const std::string& temporary = created.Name;
    int file = created.File;
    const int lock = created.Lock;

    bool done = m_calls.Fchmod(file, SharedFileMode) == 0;
    while (done && !bytes.empty()) {
        const ssize_t written = m_calls.Write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write that makes no progress would loop for ever: the disk is full.
        done = written > 0;
        if (done) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    done = done && m_calls.Fsync(file) == 0;
    if (done) {
        done = m_calls.Close(file) == 0;
        file = -1;
    }
    done = done && m_calls.RenameAt(folder, temporary.c_str(), folder, name.c_str()) == 0;
    if (!done) {
        if (file >= 0) {
            m_calls.Close(file);
        }
        m_calls.UnlinkAt(folder, temporary.c_str(), 0);
        m_calls.Close(lock);
        throw TStepFailed{};
    }
    m_calls.Close(lock);
    // The new name must reach the disk too, or a power loss could bring the old file back.
    if (m_calls.Fsync(folder) != 0) {
        throw TStepFailed{};
    }
}

TPosixFileSystem::TLockedTemporary TPosixFileSystem::createTemporary(int folder,
                                                                     const std::string& name) {
    for (int attempt = 0; attempt < MaxCreateAttempts; ++attempt) {
        TLockedTemporary created;
        created.Name = NewTemporaryFileName(name);
        created.File =
            m_calls.OpenAt(folder, created.Name.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, SharedFileMode);
        if (created.File < 0) {
            if (errno == EEXIST) {
                continue;
            }
            throw TStepFailed{};
        }
        // The lock lives on a second descriptor, so it outlasts the checked close of the
        // first one until the file has its name.
        created.Lock = m_calls.Dup(created.File);
        const TLockOutcome outcome = lockAsNamed(folder, created);
        if (outcome == TLockOutcome::Locked) {
            return created;
        }
        if (created.Lock >= 0) {
            m_calls.Close(created.Lock);
        }
        m_calls.Close(created.File);
        if (outcome == TLockOutcome::Failed) {
            m_calls.UnlinkAt(folder, created.Name.c_str(), 0);
            throw TStepFailed{};
        }
    }
    throw TStepFailed{};
}

TPosixFileSystem::TLockOutcome TPosixFileSystem::lockAsNamed(int folder,
                                                             const TLockedTemporary& created) {
    if (created.Lock < 0) {
        return TLockOutcome::Failed;
    }
    // Until the lock is taken, another copy's clean-up may take the new file for a stale one:
    // it may hold the lock right now, or have removed the file already. Either way the name
    // is no longer this replace's, and it starts again with a new one.
    if (m_calls.Flock(created.Lock, LOCK_EX | LOCK_NB) != 0) {
        return errno == EWOULDBLOCK ? TLockOutcome::Taken : TLockOutcome::Failed;
    }
    struct stat opened {};
    struct stat named {};
    if (m_calls.Fstat(created.File, &opened) != 0) {
        return TLockOutcome::Failed;
    }
    if (m_calls.FstatAt(folder, created.Name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? TLockOutcome::Taken : TLockOutcome::Failed;
    }
    return named.st_dev == opened.st_dev && named.st_ino == opened.st_ino ? TLockOutcome::Locked
                                                                          : TLockOutcome::Taken;
}

void TPosixFileSystem::removeStaleTemporaryFiles(int folder, const std::string& fileName) {
    const int listing = m_calls.Dup(folder);
    if (listing < 0) {
        return;
    }
    DIR* entries = m_calls.FdOpenDir(listing);
    if (entries == nullptr) {
        m_calls.Close(listing);
        return;
    }
    // Every user may put names into the shared folder, as many as they like: each save reads
    // only the first entries of the listing and examines only a few of the names that look
    // like its temporary files, so a flood of planted names costs every save the same small
    // work. A stale file further on waits for a save after those before it are gone; until
    // then it only takes space. Best effort: a file that cannot be removed (another user's,
    // in a folder with the sticky bit) stays, and the save goes on.
    int checks = 0;
    for (int listed = 0; listed < MaxListedEntries && checks < MaxStaleChecks; ++listed) {
        const dirent* entry = m_calls.ReadDir(entries);
        if (entry == nullptr) {
            break;
        }
        if (IsTemporaryFileName(entry->d_name, fileName)) {
            ++checks;
            removeIfStale(folder, entry->d_name);
        }
    }
    m_calls.CloseDir(entries);
}

bool TPosixFileSystem::removeIfStale(int folder, const char* name) {
    const int fd = m_calls.OpenAt(folder, name, ReadFlags, 0);
    if (fd < 0) {
        return false;
    }
    bool removed = false;
    struct stat opened {};
    struct stat named {};
    if (m_calls.Fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        m_calls.Flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        m_calls.FstatAt(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        removed = m_calls.UnlinkAt(folder, name, 0) == 0;
    }
    m_calls.Close(fd);
    return removed;
}

std::unique_ptr<TFileSystem> CreateSystemFileSystem() {
    return std::make_unique<TPosixFileSystem>();
}

} // namespace velmora
