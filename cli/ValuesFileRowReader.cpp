// SPDX-License-Identifier: MIT
#include "ValuesFileRowReader.h"

#include "CliErrors.h"
#include "storage/FileWriteError.h"
#include "storage/ValuesFile.h"

namespace velmora {

TValuesFileRowReader::TValuesFileRowReader(TFileSystem& files, const QString& path,
                                           std::string_view decimalSeparator, bool missingIsEmpty) {
    const TLoadedValues loaded = LoadValuesFile(files, path, decimalSeparator, m_debts);
    const std::string name = path.toStdString();
    switch (loaded.FileStatus) {
    case TFileReadStatus::Read:
        break;
    case TFileReadStatus::Missing:
        if (!missingIsEmpty) {
            throw EUnreadableInput(name + ": no such file");
        }
        break;
    case TFileReadStatus::SymbolicLink:
        if (!missingIsEmpty) {
            throw EUnreadableInput(name +
                                   ": no such file (a symbolic link, which is never followed)");
        }
        break;
    case TFileReadStatus::Unreadable:
        throw EUnreadableInput(name + ": not a regular file that can be read");
    case TFileReadStatus::TooLarge:
        throw EUnreadableInput(name + ": larger than any values file (" +
                               std::to_string(MaxValuesFileSize >> 20) + " MiB)");
    }
}

bool TValuesFileRowReader::Next(TInputRow& row) {
    if (m_next == m_debts.size()) {
        return false;
    }
    const TDebtRow& debt = m_debts[m_next++];
    row.Description = debt.Description;
    row.Balance = DecimalNumberOf(debt.Balance);
    row.Rate = DecimalNumberOf(debt.Rate);
    row.Minimum.reset();
    row.Place = "row " + std::to_string(m_next);
    return true;
}

TFileRead TBytesFileSystem::Read(const QString& /*path*/, std::size_t maxBytes) {
    if (m_bytes.size() > maxBytes) {
        return {TFileReadStatus::TooLarge, {}};
    }
    return {TFileReadStatus::Read, m_bytes};
}

void TBytesFileSystem::Replace(const QString& path, std::string_view /*bytes*/) {
    throw EFileWriteError(path);
}

} // namespace velmora
