// SPDX-License-Identifier: MIT
#include "TWindowsFileSystem.h"

#include "storage/FileWriteError.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <random>
#include <string>
#include <vector>
#include <windows.h>

namespace velmora {

namespace {

constexpr std::wstring_view RandomAlphabet = L"abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t RandomLength = 12;
constexpr int CreateAttempts = 16;

std::wstring RandomLetters() {
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, RandomAlphabet.size() - 1);
    std::wstring letters;
    for (std::size_t i = 0; i < RandomLength; ++i) {
        letters.push_back(RandomAlphabet[pick(source)]);
    }
    return letters;
}

bool IsTemporaryName(std::wstring_view name, std::wstring_view fileName) {
    const std::size_t prefixLength = fileName.size() + 2;
    constexpr std::wstring_view Suffix = L".tmp";
    if (name.size() != prefixLength + RandomLength + Suffix.size() || !name.starts_with(L'.') ||
        name.substr(1, fileName.size()) != fileName || name[fileName.size() + 1] != L'.' ||
        !name.ends_with(Suffix)) {
        return false;
    }
    return std::ranges::all_of(name.substr(prefixLength, RandomLength), [](wchar_t c) {
        return RandomAlphabet.find(c) != std::wstring_view::npos;
    });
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

// Temporary files whose writer has gone: one still being written is open without sharing, so
// deleting it fails and it stays.
void RemoveStaleTemporaryFiles(const std::wstring& folder, const std::wstring& fileName) {
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = folder + L"\\." + fileName + L".*.tmp";
    const HANDLE search = ::FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const bool plainFile = (found.dwFileAttributes &
                                (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
        if (plainFile && IsTemporaryName(found.cFileName, fileName)) {
            ::DeleteFileW((folder + L"\\" + found.cFileName).c_str());
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

} // namespace

TFileRead TWindowsFileSystem::Read(const QString& path, std::size_t maxBytes) {
    if (path.isEmpty()) {
        return {TFileReadStatus::Missing, {}};
    }
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    // A link or junction at the name is opened itself, never followed; a folder does not open
    // without backup semantics.
    THandle file(::CreateFileW(name.c_str(), GENERIC_READ,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.valid()) {
        const DWORD error = ::GetLastError();
        const bool absent = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                            error == ERROR_INVALID_NAME;
        return {absent ? TFileReadStatus::Missing : TFileReadStatus::Unreadable, {}};
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileType(file.get()) != FILE_TYPE_DISK ||
        !::GetFileInformationByHandle(file.get(), &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return {TFileReadStatus::Unreadable, {}};
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return {TFileReadStatus::Missing, {}};
    }
    const unsigned long long size =
        (static_cast<unsigned long long>(information.nFileSizeHigh) << 32) |
        information.nFileSizeLow;
    if (size > maxBytes) {
        return {TFileReadStatus::TooLarge, {}};
    }
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxBytes) {
                return {TFileReadStatus::TooLarge, {}};
            }
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        DWORD count = 0;
        const DWORD wanted =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1U << 30));
        if (!::ReadFile(file.get(), bytes.data() + filled, wanted, &count, nullptr)) {
            return {TFileReadStatus::Unreadable, {}};
        }
        if (count == 0) {
            bytes.resize(filled);
            return {TFileReadStatus::Read, std::move(bytes)};
        }
        filled += count;
        if (filled > maxBytes) {
            return {TFileReadStatus::TooLarge, {}};
        }
    }
}

void TWindowsFileSystem::Replace(const QString& path, std::string_view bytes) {
    const QFileInfo info(path);
    const std::wstring folder = QDir::toNativeSeparators(info.absolutePath()).toStdWString();
    const std::wstring fileName = info.fileName().toStdWString();
    const std::wstring target = QDir::toNativeSeparators(info.absoluteFilePath()).toStdWString();
    if (fileName.empty()) {
        throw EFileWriteError(path);
    }
    RemoveStaleTemporaryFiles(folder, fileName);

    std::wstring temporary;
    HANDLE created = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < CreateAttempts && created == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = folder + L"\\." + fileName + L"." + RandomLetters() + L".tmp";
        created = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) {
            throw EFileWriteError(path);
        }
    }
    THandle file(created);
    if (!file.valid()) {
        throw EFileWriteError(path);
    }
    bool done = true;
    while (done && !bytes.empty()) {
        DWORD written = 0;
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1U << 30));
        done = ::WriteFile(file.get(), bytes.data(), wanted, &written, nullptr) != FALSE &&
               written > 0;
        if (done) {
            bytes.remove_prefix(written);
        }
    }
    done = done && ::FlushFileBuffers(file.get()) != FALSE;
    done = file.close() && done;
    // The system's own replace: one step, and a link at the name is replaced, not followed.
    done = done && ::MoveFileExW(temporary.c_str(), target.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
    if (!done) {
        ::DeleteFileW(temporary.c_str());
        throw EFileWriteError(path);
    }
}

std::unique_ptr<TFileSystem> CreateSystemFileSystem() {
    return std::make_unique<TWindowsFileSystem>();
}

} // namespace velmora
