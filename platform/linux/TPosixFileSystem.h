// SPDX-License-Identifier: MIT
#pragma once

#include "TSystemCalls.h"
#include "storage/TFileSystem.h"

#include <string>

namespace velmora {

/// The values file's reads and replaces on a POSIX system, every call through `calls`.
///
/// A replace writes its temporary file (storage/TemporaryFileName.h) beside the file. While a
/// replace runs it holds an exclusive lock on its temporary file, so a later replace removes only
/// those temporary files whose writer has gone (killed, or the machine stopped): a running copy of
/// the program, even another user's, keeps its own. A replace examines a bounded number of names,
/// however many the folder holds.
class TPosixFileSystem : public TFileSystem {
public:
    /// How many new temporary files one replace makes at most before it gives up.
    static constexpr int MaxCreateAttempts = 16;
    /// How many entries of the folder one replace reads at most, looking for stale files.
    static constexpr int MaxListedEntries = 1024;
    /// How many stale-looking files one replace examines at most.
    static constexpr int MaxStaleChecks = 16;

    explicit TPosixFileSystem(TSystemCalls& calls = TSystemCalls::System()) : m_calls(calls) {}

    TFileRead Read(const QString& path, std::size_t maxBytes) override;
    void Replace(const QString& path, std::string_view bytes) override;

private:
    /// A new temporary file, its name and the descriptor that holds its lock.
    struct TLockedTemporary {
        std::string Name;
        int File = -1;
        int Lock = -1;
    };
    enum class TLockOutcome {
        Locked, // the lock is held and the name still is the file's
        Taken,  // another copy's clean-up took the file: try again with a new one
        Failed,
    };

    void replaceIn(int folder, const std::string& name, std::string_view bytes);
    TLockedTemporary createTemporary(int folder, const std::string& name);
    TLockOutcome lockAsNamed(int folder, const TLockedTemporary& created);
    void removeStaleTemporaryFiles(int folder, const std::string& fileName);
    bool removeIfStale(int folder, const char* name);

    TSystemCalls& m_calls;
};

} // namespace velmora
