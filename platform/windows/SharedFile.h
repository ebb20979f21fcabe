// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// Reads and replaces of a file in a folder every user of the machine may write to, so what is
// found there is treated as hostile: a read never follows a link or junction at the name,
// never reads more than asked and takes only a plain disk file with a single name; a replace
// never writes through a link and leaves the file as it was when any step fails.

/// What a read of a file found.
enum class TSharedFileStatus {
    Read,         // Bytes holds the whole file
    Missing,      // nothing there
    SymbolicLink, // a link to a file, which is never followed
    Unreadable,   // a folder, a junction or device, a file with more than one name (hard
                  // links), or a file that cannot be read
    TooLarge,     // a file longer than the limit given
};

struct TSharedFileRead {
    TSharedFileStatus Status = TSharedFileStatus::Missing;
    std::string Bytes;
};

/// How much of the folder one replace looks at for temporary files of earlier replaces that
/// never finished: every user may plant names there, as many as they like.
struct TStaleFileLimits {
    int ListedEntries = 1024; // entries of the folder read at most
    int Checks = 16;          // stale-looking names examined at most
};

/// The temporary names of the replaces of one file, each a name without a folder: the rule is
/// the file system's, shared with the other systems.
struct TTemporaryNames {
    std::function<std::wstring()> New;                  // a new name, different each time
    std::function<bool(std::wstring_view)> IsTemporary; // whether a name is one of them
};

/// Reads the file at `path`, at most `maxBytes` of it.
TSharedFileRead ReadSharedFile(const std::wstring& path, std::size_t maxBytes);

/// Replaces the file at `path` by one holding `bytes`, as a whole or not at all: stale
/// temporary files are removed first, then a temporary file with a new name of `names` is made
/// beside it, opened without sharing, written, flushed and renamed over the name in one step
/// through the handle it was written with, so no other replace can take it for a stale one
/// before it has the name. A folder at the name, or a file this user may not write (made
/// read-only), is kept and the replace fails; a link at the name is replaced, not followed.
/// False when any step failed; the file is then as it was and no temporary file of this
/// replace is left.
[[nodiscard]] bool ReplaceSharedFile(const std::wstring& path, std::string_view bytes,
                                     const TTemporaryNames& names);

/// Removes the temporary files of earlier replaces of the file at `path` whose writer has gone;
/// one still being written is open without sharing and stays. Looks at no more of the folder
/// than `limits` allow, so a flood of planted names costs every replace the same small work; a
/// stale file further on waits for a later replace. Returns how many it removed.
int RemoveStaleTemporaryFiles(const std::wstring& path, const TTemporaryNames& names,
                              TStaleFileLimits limits = {});

} // namespace velmora
