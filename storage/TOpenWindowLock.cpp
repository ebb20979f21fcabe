// SPDX-License-Identifier: MIT
#include "TOpenWindowLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace velmora {

namespace {

/// The runtime folder's lock file of mark `slot` for the values file at `valuesPath`; empty
/// when the user has no runtime folder. The path is hashed: it may be long or hold any
/// character, and the folder is the user's own, so the name need not be readable.
QString SlotFileName(const QString& runtimeFolder, const QString& valuesPath, std::size_t slot) {
    const QByteArray key =
        QCryptographicHash::hash(QDir::cleanPath(QFileInfo(valuesPath).absoluteFilePath()).toUtf8(),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return runtimeFolder + QStringLiteral("/velmora-window-") + QString::fromLatin1(key) + u'-' +
           QString::number(slot) + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> NewLock(const QString& name) {
    auto lock = std::make_unique<QLockFile>(name);
    // Held as long as the window is open: only the end of its process makes it stale.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

TOpenWindowLock::TOpenWindowLock() = default;

TOpenWindowLock::~TOpenWindowLock() = default;

std::unique_ptr<TOpenWindowLock> TOpenWindowLock::ForWindow(const QString& folder,
                                                            const QString& valuesPath) {
    std::unique_ptr<TOpenWindowLock> held(new TOpenWindowLock());
    if (folder.isEmpty()) {
        return held;
    }
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        std::unique_ptr<QLockFile> lock = NewLock(SlotFileName(folder, valuesPath, slot));
        if (lock->tryLock(0)) {
            held->m_slots[slot] = std::move(lock);
            return held;
        }
    }
    // Every mark is held: an import is writing the file, or many windows are open. The
    // window reads the file only after the import, so that its rows are not lost.
    std::unique_ptr<QLockFile> first = NewLock(SlotFileName(folder, valuesPath, 0));
    if (first->tryLock(ImportWaitMilliseconds)) {
        held->m_slots[0] = std::move(first);
    }
    return held;
}

std::unique_ptr<TOpenWindowLock> TOpenWindowLock::ForImport(const QString& folder,
                                                            const QString& valuesPath) {
    std::unique_ptr<TOpenWindowLock> held(new TOpenWindowLock());
    if (folder.isEmpty()) {
        return held;
    }
    for (std::size_t slot = 0; slot < SlotCount; ++slot) {
        std::unique_ptr<QLockFile> lock = NewLock(SlotFileName(folder, valuesPath, slot));
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError) {
                return nullptr;
            }
            continue; // a folder that refuses the lock file marks no window either
        }
        held->m_slots[slot] = std::move(lock);
    }
    return held;
}

int TOpenWindowLock::heldCount() const {
    int count = 0;
    for (const std::unique_ptr<QLockFile>& lock : m_slots) {
        count += lock != nullptr ? 1 : 0;
    }
    return count;
}

} // namespace velmora
