// SPDX-License-Identifier: MIT
#pragma once

#include "platform/linux/TSystemCalls.h"

#include <cerrno>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The system's calls, recorded in order; one chosen call can be made to fail, and writes can
/// be cut short, so every error path runs whoever runs the tests.
class TFaultySystemCalls : public TSystemCalls {
public:
    struct TCall {
        std::string Name;
        int Fd = -1; // the descriptor the call works on, -1 when it takes a path
    };

    std::vector<TCall> Calls;
    std::optional<std::size_t> FailAt; // index in Calls of the call that fails
    int FailOpenAt = 0;                // or: the n-th OpenAt fails (counted from 1)
    int Error = EIO;
    std::size_t WriteLimit = std::numeric_limits<std::size_t>::max();
    bool WritesMakeNoProgress = false;

    int Open(const char* path, int flags) override {
        return fails("Open", -1) ? -1 : TSystemCalls::Open(path, flags);
    }
    int OpenAt(int folder, const char* name, int flags, mode_t mode) override {
        if (fails("OpenAt", folder) || ++m_openAts == FailOpenAt) {
            errno = Error;
            return -1;
        }
        return TSystemCalls::OpenAt(folder, name, flags, mode);
    }
    int Fstat(int fd, struct stat* status) override {
        return fails("Fstat", fd) ? -1 : TSystemCalls::Fstat(fd, status);
    }
    int FstatAt(int folder, const char* name, struct stat* status, int flags) override {
        return fails("FstatAt", folder) ? -1 : TSystemCalls::FstatAt(folder, name, status, flags);
    }
    ssize_t Read(int fd, void* buffer, size_t count) override {
        return fails("Read", fd) ? -1 : TSystemCalls::Read(fd, buffer, count);
    }
    ssize_t Write(int fd, const void* buffer, size_t count) override {
        if (fails("Write", fd)) {
            return -1;
        }
        if (WritesMakeNoProgress) {
            return 0;
        }
        return TSystemCalls::Write(fd, buffer, count < WriteLimit ? count : WriteLimit);
    }
    int Fchmod(int fd, mode_t mode) override {
        return fails("Fchmod", fd) ? -1 : TSystemCalls::Fchmod(fd, mode);
    }
    int Flock(int fd, int operation) override {
        return fails("Flock", fd) ? -1 : TSystemCalls::Flock(fd, operation);
    }
    int Dup(int fd) override { return fails("Dup", fd) ? -1 : TSystemCalls::Dup(fd); }
    int Fsync(int fd) override { return fails("Fsync", fd) ? -1 : TSystemCalls::Fsync(fd); }
    int Close(int fd) override {
        // The descriptor is gone even when close reports an error.
        const bool failing = fails("Close", fd);
        const int result = TSystemCalls::Close(fd);
        if (failing) {
            errno = Error;
            return -1;
        }
        return result;
    }
    int RenameAt(int fromFolder, const char* from, int toFolder, const char* to) override {
        return fails("RenameAt", fromFolder)
                   ? -1
                   : TSystemCalls::RenameAt(fromFolder, from, toFolder, to);
    }
    int UnlinkAt(int folder, const char* name, int flags) override {
        return fails("UnlinkAt", folder) ? -1 : TSystemCalls::UnlinkAt(folder, name, flags);
    }
    DIR* FdOpenDir(int fd) override {
        return fails("FdOpenDir", fd) ? nullptr : TSystemCalls::FdOpenDir(fd);
    }
    dirent* ReadDir(DIR* listing) override {
        return fails("ReadDir", -1) ? nullptr : TSystemCalls::ReadDir(listing);
    }
    int CloseDir(DIR* listing) override {
        // The listing and its descriptor are gone even when closedir reports an error.
        const bool failing = fails("CloseDir", -1);
        const int result = TSystemCalls::CloseDir(listing);
        if (failing) {
            errno = Error;
            return -1;
        }
        return result;
    }

private:
    int m_openAts = 0;

    bool fails(const char* name, int fd) {
        Calls.push_back({name, fd});
        if (FailAt && *FailAt == Calls.size() - 1) {
            errno = Error;
            return true;
        }
        return false;
    }
};

} // namespace velmora
