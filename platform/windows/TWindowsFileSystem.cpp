// SPDX-License-Identifier: MIT
#include "TWindowsFileSystem.h"

#include "SharedFile.h"
#include "storage/FileWriteError.h"
#include "storage/TemporaryFileName.h"

#include <QDir>
#include <QFileInfo>
#include <string>

namespace velmora {

namespace {

TFileReadStatus StatusOf(TSharedFileStatus status) {
    switch (status) {
    case TSharedFileStatus::Read:
        return TFileReadStatus::Read;
    case TSharedFileStatus::Missing:
        return TFileReadStatus::Missing;
    case TSharedFileStatus::SymbolicLink:
        return TFileReadStatus::SymbolicLink;
    case TSharedFileStatus::TooLarge:
        return TFileReadStatus::TooLarge;
    case TSharedFileStatus::Unreadable:
        break;
    }
    return TFileReadStatus::Unreadable;
}

// The file system's one rule for temporary names, for the name of the file at `target`.
TTemporaryNames TemporaryNamesOf(const std::wstring& target) {
    const std::string fileName =
        QFileInfo(QString::fromStdWString(target)).fileName().toUtf8().toStdString();
    return {
        [fileName] {
            return QString::fromStdString(NewTemporaryFileName(fileName)).toStdWString();
        },
        [fileName](std::wstring_view name) {
            const QString text =
                QString::fromWCharArray(name.data(), static_cast<qsizetype>(name.size()));
            return IsTemporaryFileName(text.toUtf8().toStdString(), fileName);
        },
    };
}

} // namespace

TFileRead TWindowsFileSystem::Read(const QString& path, std::size_t maxBytes) {
    TSharedFileRead read = ReadSharedFile(QDir::toNativeSeparators(path).toStdWString(), maxBytes);
    return {StatusOf(read.Status), std::move(read.Bytes)};
}

void TWindowsFileSystem::Replace(const QString& path, std::string_view bytes) {
    const std::wstring target =
        QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdWString();
    if (path.isEmpty() || !ReplaceSharedFile(target, bytes, TemporaryNamesOf(target))) {
        throw EFileWriteError(path);
    }
}

std::unique_ptr<TFileSystem> CreateSystemFileSystem() {
    return std::make_unique<TWindowsFileSystem>();
}

} // namespace velmora
