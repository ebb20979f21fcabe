// SPDX-License-Identifier: MIT
#include "TSystemCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velmora {

int TSystemCalls::Open(const char* path, int flags) {
    return ::open(path, flags);
}

int TSystemCalls::OpenAt(int folder, const char* name, int flags, mode_t mode) {
    return ::openat(folder, name, flags, mode);
}

int TSystemCalls::Fstat(int fd, struct stat* status) {
    return ::fstat(fd, status);
}

int TSystemCalls::FstatAt(int folder, const char* name, struct stat* status, int flags) {
    return ::fstatat(folder, name, status, flags);
}

ssize_t TSystemCalls::Read(int fd, void* buffer, size_t count) {
    return ::read(fd, buffer, count);
}

ssize_t TSystemCalls::Write(int fd, const void* buffer, size_t count) {
    return ::write(fd, buffer, count);
}

int TSystemCalls::Fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int TSystemCalls::Flock(int fd, int operation) {
    return ::flock(fd, operation);
}

int TSystemCalls::Dup(int fd) {
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

int TSystemCalls::Fsync(int fd) {
    return ::fsync(fd);
}

int TSystemCalls::Close(int fd) {
    return ::close(fd);
}

int TSystemCalls::RenameAt(int fromFolder, const char* from, int toFolder, const char* to) {
    return ::renameat(fromFolder, from, toFolder, to);
}

int TSystemCalls::UnlinkAt(int folder, const char* name, int flags) {
    return ::unlinkat(folder, name, flags);
}

DIR* TSystemCalls::FdOpenDir(int fd) {
    return ::fdopendir(fd);
}

dirent* TSystemCalls::ReadDir(DIR* listing) {
    return ::readdir(listing);
}

int TSystemCalls::CloseDir(DIR* listing) {
    return ::closedir(listing);
}

TSystemCalls& TSystemCalls::System() {
    static TSystemCalls calls;
    return calls;
}

} // namespace velmora
