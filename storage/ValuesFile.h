// SPDX-License-Identifier: MIT
#pragma once

#include "TFileSystem.h"
#include "core/DebtRow.h"

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

/// No values file the program writes comes near this: ten rows and a flag take less than
/// 2 KiB, and even ten descriptions of the longest text an entry field takes stay under
/// 2 MiB. The limit leaves a wide margin for lines added by hand while a planted endless or
/// huge file costs at most a few times this much memory.
constexpr std::size_t MaxValuesFileSize = std::size_t{64} << 20;

/// What the load found.
struct TLoadedValues {
    bool HasRunBefore = false;
    /// Read, Missing or SymbolicLink: the file may be written at close (a link is replaced,
    /// never written through). Unreadable or TooLarge: the rows are the defaults, and saving
    /// them would replace values the person never saw.
    TFileReadStatus FileStatus = TFileReadStatus::Missing;
    TUnreadableCause UnreadableCause = TUnreadableCause::Unknown; // when FileStatus is Unreadable
};

/// Reads the ten rows and the first-run flag from the values file at `path`. The rows are
/// cleared first; a missing, unreadable or oversized file, section or key leaves its defaults
/// (empty, 0, false) without an error, and so does a number or flag text that cannot be used.
/// Numbers are read with the user's current `decimalSeparator`; descriptions are UTF-8 (see
/// DecodeStoredText).
[[nodiscard]] TLoadedValues LoadValuesFile(TFileSystem& files, const QString& path,
                                           std::string_view decimalSeparator, TDebts& debts);

/// The description a load gives back after a save of `description` into a new values file:
/// without blanks at either end or one pair of enclosing quotation marks, line breaks as
/// blanks, cut to the value length the file keeps, bytes that are not UTF-8 read as 8-bit text.
[[nodiscard]] std::string DescriptionAsReadBack(std::string_view description);

/// Writes the ten rows and the first-run flag to the values file at `path`, keeping every
/// other section, key and line of the file. The file is replaced as a whole or not at all.
/// A description that reads the same as the bytes already in the file keeps those bytes, so
/// a file of the original program's 8-bit text comes back unchanged; others are written as
/// UTF-8. Throws EFileWriteError when the folder is missing, any step of the replace fails,
/// or the existing file cannot be read or is too large (its other lines would be lost; the
/// error then says why).
void SaveValuesFile(TFileSystem& files, const QString& path, std::string_view decimalSeparator,
                    const TDebts& debts, bool hasRunBefore);

} // namespace velmora
