// SPDX-License-Identifier: MIT
#pragma once

#include "core/DebtRow.h"

#include <QString>
#include <string_view>

namespace velmora {

/// Reads the ten rows and the first-run flag from the values file at `path`. The rows are
/// cleared first; a missing or unreadable file, section or key leaves its defaults (empty,
/// 0, false) without an error, and so does a number or flag text that cannot be used.
/// Numbers are read with the user's current `decimalSeparator`. Returns the first-run flag.
[[nodiscard]] bool LoadValuesFile(const QString& path, std::string_view decimalSeparator,
                                  TDebts& debts);

/// Writes the ten rows and the first-run flag to the values file at `path`, keeping every
/// other section, key and line of the file. The file is replaced as a whole or not at all.
/// Throws EFileWriteError when the folder is missing, the file or the folder cannot be
/// written, the existing file cannot be read (its other lines would be lost) or the path is
/// a symbolic link (it would redirect the write to a file of the link's choosing).
void SaveValuesFile(const QString& path, std::string_view decimalSeparator, const TDebts& debts,
                    bool hasRunBefore);

} // namespace velmora
