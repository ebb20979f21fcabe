// SPDX-License-Identifier: MIT
#include "SharedFile.h"

#include <algorithm>
#include <vector>
#include <windows.h>

namespace velmora {

namespace {

// How many new temporary names one replace tries at most before it gives up.
constexpr int MaxTemporaryFileAttempts = 16;
// ReadFile and WriteFile take a DWORD count: larger buffers go in pieces.
constexpr std::size_t MaxTransfer = std::size_t{1} << 30;

/// A path cut after its last separator: `Folder` keeps the separator (or a drive's colon), so
/// a name appended to it is a path beside the file, and is empty for a name alone.
struct TPathParts {
    std::wstring Folder;
    std::wstring Name;
};

TPathParts SplitPath(const std::wstring& path) {
    const std::size_t cut = path.find_last_of(L"\\/:");
    if (cut == std::wstring::npos) {
        return {{}, path};
    }
    return {path.substr(0, cut + 1), path.substr(cut + 1)};
}

/// Closes a handle when it goes out of scope.
class THandle {
public:
    explicit THandle(HANDLE handle) : m_handle(handle) {}
    ~THandle() {
        if (valid()) {
            ::CloseHandle(m_handle);
        }
    }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;

    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_handle; }
    bool close() {
        const bool closed = ::CloseHandle(m_handle) != FALSE;
        m_handle = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE m_handle;
};

TSharedFileRead ReadOpened(HANDLE file, std::size_t maxBytes) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileType(file) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(file, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return {TSharedFileStatus::Unreadable, {}};
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return {TSharedFileStatus::SymbolicLink, {}};
    }
    // A file with a second name is not ours: another user may link a file of theirs into the
    // shared folder, and its text would be shown and saved.
    if (information.nNumberOfLinks != 1) {
        return {TSharedFileStatus::Unreadable, {}};
    }
    const unsigned long long size =
        (static_cast<unsigned long long>(information.nFileSizeHigh) << 32U) |
        information.nFileSizeLow;
    if (size > maxBytes) {
        return {TSharedFileStatus::TooLarge, {}};
    }
    // One byte more than the file had, to see it grow past the limit while it is read.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxBytes) {
                return {TSharedFileStatus::TooLarge, {}};
            }
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        DWORD count = 0;
        const auto wanted = static_cast<DWORD>(std::min(bytes.size() - filled, MaxTransfer));
        if (!::ReadFile(file, bytes.data() + filled, wanted, &count, nullptr)) {
            return {TSharedFileStatus::Unreadable, {}};
        }
        if (count == 0) {
            bytes.resize(filled);
            return {TSharedFileStatus::Read, std::move(bytes)};
        }
        filled += count;
        if (filled > maxBytes) {
            return {TSharedFileStatus::TooLarge, {}};
        }
    }
}

// A folder at the name stays, and so does a file this user may not write, though the folder
// would allow replacing it: the person or the administrator made it read-only. A link at the
// name is replaced, never followed.
bool MayReplace(const std::wstring& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return ::GetLastError() == ERROR_FILE_NOT_FOUND;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return true;
    }
    // The attribute itself, not only the failing open for writing: an administrator's open
    // may be let through where the system keeps its own permissions beneath.
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        return false;
    }
    const THandle present(::CreateFileW(
        path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    return present.valid() && ::GetFileType(present.get()) == FILE_TYPE_DISK;
}

// Opened without sharing: while it is written, another replace's clean-up cannot delete it. The
// right to delete lets the handle rename the file over the name, or remove it on failure.
HANDLE CreateTemporary(const TPathParts& parts, const TTemporaryNames& names) {
    for (int attempt = 0; attempt < MaxTemporaryFileAttempts; ++attempt) {
        const std::wstring temporary = parts.Folder + names.New();
        const HANDLE created = ::CreateFileW(temporary.c_str(), GENERIC_WRITE | DELETE, 0, nullptr,
                                             CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        const DWORD error = ::GetLastError();
        if (created != INVALID_HANDLE_VALUE) {
            return created;
        }
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            break;
        }
    }
    return INVALID_HANDLE_VALUE;
}

// The file takes the name while its handle stays open without sharing: there is no moment in
// which another replace could delete it as stale. A link at the name is replaced, not followed.
bool RenameOver(HANDLE file, const std::wstring& path) {
    const std::size_t nameBytes = path.size() * sizeof(wchar_t);
    std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(nameBytes);
    std::copy(path.begin(), path.end(), rename->FileName);
    rename->FileName[path.size()] = L'\0';
    return ::SetFileInformationByHandle(file, FileRenameInfo, rename,
                                        static_cast<DWORD>(buffer.size())) != FALSE;
}

// Removed when the handle closes, whatever name it has by then.
void DeleteOnClose(HANDLE file) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof(disposition));
}

bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto wanted = static_cast<DWORD>(std::min(bytes.size(), MaxTransfer));
        // A write that makes no progress would loop for ever: the disk is full.
        if (!::WriteFile(file, bytes.data(), wanted, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

TSharedFileRead ReadSharedFile(const std::wstring& path, std::size_t maxBytes) {
    // A link or junction at the name is opened itself, never followed; a folder does not open
    // without backup semantics.
    const THandle file(::CreateFileW(
        path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        const bool absent = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                            error == ERROR_INVALID_NAME;
        return {absent ? TSharedFileStatus::Missing : TSharedFileStatus::Unreadable, {}};
    }
    return ReadOpened(file.get(), maxBytes);
}

int RemoveStaleTemporaryFiles(const std::wstring& path, const TTemporaryNames& names,
                              TStaleFileLimits limits) {
    const TPathParts parts = SplitPath(path);
    if (parts.Name.empty() || limits.ListedEntries <= 0 || limits.Checks <= 0) {
        return 0;
    }
    // The whole listing, not a pattern: a pattern makes the system read every entry of the
    // folder to find the few that match.
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW((parts.Folder + L"*").c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) {
        return 0;
    }
    int removed = 0;
    int listed = 0;
    int checks = 0;
    do {
        ++listed;
        if (names.IsTemporary(found.cFileName)) {
            ++checks;
            // Best effort: a file still open without sharing, read-only or another user's that
            // this user may not delete stays, and the replace goes on.
            const bool plainFile = (found.dwFileAttributes &
                                    (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
            if (plainFile && ::DeleteFileW((parts.Folder + found.cFileName).c_str())) {
                ++removed;
            }
        }
    } while (listed < limits.ListedEntries && checks < limits.Checks &&
             ::FindNextFileW(search, &found));
    ::FindClose(search);
    return removed;
}

bool ReplaceSharedFile(const std::wstring& path, std::string_view bytes,
                       const TTemporaryNames& names) {
    const TPathParts parts = SplitPath(path);
    if (parts.Name.empty() || parts.Name == L"." || parts.Name == L"..") {
        return false;
    }
    RemoveStaleTemporaryFiles(path, names);
    if (!MayReplace(path)) {
        return false;
    }
    THandle file(CreateTemporary(parts, names));
    if (!file.valid()) {
        return false;
    }
    const bool done = WriteAll(file.get(), bytes) && ::FlushFileBuffers(file.get()) != FALSE &&
                      RenameOver(file.get(), path);
    if (!done) {
        DeleteOnClose(file.get());
    }
    // Closing a file whose data has been flushed loses nothing.
    file.close();
    return done;
}

} // namespace velmora
