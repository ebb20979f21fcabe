// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <memory>

class QLockFile;

namespace velmora {

/// Tells `velmora-cli import` that a window of this user is open on a values file: the window
/// writes its own rows at close, over whatever an import put into the file meanwhile.
///
/// The marks are lock files in the user's own runtime folder (never in the shared data folder,
/// where anyone could plant or remove them), named after the values file's path, one per
/// open window up to SlotCount. A lock whose process has ended counts for nothing and is
/// taken over, so a window that was killed never blocks an import.
class TOpenWindowLock {
public:
    /// How many windows of one user on one values file are marked; more are not told apart
    /// from an import that holds every mark.
    static constexpr std::size_t SlotCount = 8;
    /// How long a window waits at start for an import that holds every mark to finish.
    static constexpr int ImportWaitMilliseconds = 10000;

    /// A window opening on `valuesPath`: takes a free mark in `folder` (the user's own runtime
    /// folder), or waits for an import to end. Without a folder nothing is marked.
    static std::unique_ptr<TOpenWindowLock> ForWindow(const QString& folder,
                                                      const QString& valuesPath);

    /// An import into `valuesPath`: takes every mark in `folder`, so no window starts reading the
    /// file until the import is done. Empty when a window holds one of them (it is then open).
    static std::unique_ptr<TOpenWindowLock> ForImport(const QString& folder,
                                                      const QString& valuesPath);

    TOpenWindowLock(const TOpenWindowLock&) = delete;
    TOpenWindowLock& operator=(const TOpenWindowLock&) = delete;
    ~TOpenWindowLock();

    /// How many marks this object holds.
    int heldCount() const;

private:
    TOpenWindowLock();

    std::array<std::unique_ptr<QLockFile>, SlotCount> m_slots;
};

} // namespace velmora
