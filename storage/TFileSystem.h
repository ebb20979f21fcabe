// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

/// What a read of a file found.
enum class TFileReadStatus {
    Read,         // Bytes holds the whole file
    Missing,      // nothing at the name
    SymbolicLink, // a symbolic link at the name, which is never followed
    Unreadable,   // a folder, FIFO, device or socket, a regular file with more than one name
                  // (hard links), or a regular file that cannot be read
    TooLarge,     // a regular file longer than the limit given
};

/// Why a file was Unreadable, so that the person is told the cause.
enum class TUnreadableCause {
    Unknown,      // the system did not say
    Folder,       // a folder at the name
    SpecialFile,  // a FIFO, device or socket
    SecondName,   // a regular file with more than one name (a hard link)
    NotPermitted, // this user may not read it
    ReadFailed,   // opened, but reading it failed
};

struct TFileRead {
    TFileReadStatus Status = TFileReadStatus::Missing;
    std::string Bytes;
    TUnreadableCause Cause = TUnreadableCause::Unknown; // when Status is Unreadable
};

/// The file operations of the values file. The data folder is shared by every user of the
/// machine, so what is found there is treated as hostile: reads never follow a link at the
/// name, never block and never read more than asked; a replace never writes through a link.
/// Tests put a failing implementation in to reach every error path as any user.
class TFileSystem {
public:
    virtual ~TFileSystem() = default;

    /// Reads the regular file at `path`, at most `maxBytes` of it.
    virtual TFileRead Read(const QString& path, std::size_t maxBytes) = 0;

    /// Replaces the file at `path` by one holding `bytes`, readable and writable by every user,
    /// as a whole or not at all: a new file beside it, written and flushed to disk, takes the
    /// name in one step, and a link at the name is replaced, not followed. Temporary files of
    /// earlier replaces that never finished are removed first, a bounded number of them per
    /// replace. Throws EFileWriteError when any step fails. The file is then as it was, unless only
    /// the last step failed: the flush of the folder, after the new file has taken the name.
    virtual void Replace(const QString& path, std::string_view bytes) = 0;

protected:
    TFileSystem() = default;
    TFileSystem(const TFileSystem&) = default;
    TFileSystem& operator=(const TFileSystem&) = default;
};

/// The operating system's files.
std::unique_ptr<TFileSystem> CreateSystemFileSystem();

} // namespace velmora
