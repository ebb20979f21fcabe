// SPDX-License-Identifier: MIT
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace velmora {

/// The POSIX calls the values file is read and replaced with. Each one is virtual and does
/// exactly what the system call of its name does, errno included, so a test can make any of
/// them fail, or write less than asked, whoever runs it.
class TSystemCalls {
public:
    TSystemCalls() = default;
    virtual ~TSystemCalls() = default;
    TSystemCalls(const TSystemCalls&) = delete;
    TSystemCalls& operator=(const TSystemCalls&) = delete;

    virtual int Open(const char* path, int flags);
    virtual int OpenAt(int folder, const char* name, int flags, mode_t mode);
    virtual int Fstat(int fd, struct stat* status);
    virtual int FstatAt(int folder, const char* name, struct stat* status, int flags);
    virtual ssize_t Read(int fd, void* buffer, size_t count);
    virtual ssize_t Write(int fd, const void* buffer, size_t count);
    virtual int Fchmod(int fd, mode_t mode);
    virtual int Flock(int fd, int operation);
    virtual int Dup(int fd);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int RenameAt(int fromFolder, const char* from, int toFolder, const char* to);
    virtual int UnlinkAt(int folder, const char* name, int flags);
    virtual DIR* FdOpenDir(int fd);
    virtual dirent* ReadDir(DIR* listing);
    virtual int CloseDir(DIR* listing);

    /// The calls as the system makes them.
    static TSystemCalls& System();
};

} // namespace velmora
