// SPDX-License-Identifier: MIT
#pragma once

#include "core/DebtRow.h"
#include "formats/InputRow.h"
#include "storage/TFileSystem.h"

#include <QString>
#include <string>
#include <string_view>

namespace velmora {

/// The ten rows of a values file, read by the window's own loader with its rules: numbers
/// with the user's decimal separator, a text that is no number read as 0, descriptions in
/// UTF-8 or the original program's 8-bit text.
class TValuesFileRowReader : public TRowReader {
public:
    /// The file at `path`, read as the window reads it (no link followed, nothing beyond the
    /// size limit). A missing file gives the window's empty rows when `missingIsEmpty`, and
    /// throws EUnreadableInput otherwise; anything else that cannot be read (a link, a folder,
    /// a special file, a second name, a file over the limit) always throws it, saying why.
    TValuesFileRowReader(TFileSystem& files, const QString& path, std::string_view decimalSeparator,
                         bool missingIsEmpty);

    bool Next(TInputRow& row) override;

private:
    TDebts m_debts;
    std::size_t m_next = 0;
};

/// A file system holding one file's bytes, so bytes that came from standard input go through
/// the same loader. It refuses every write.
class TBytesFileSystem : public TFileSystem {
public:
    explicit TBytesFileSystem(std::string bytes) : m_bytes(std::move(bytes)) {}

    TFileRead Read(const QString& path, std::size_t maxBytes) override;
    void Replace(const QString& path, std::string_view bytes) override;

private:
    std::string m_bytes;
};

} // namespace velmora
