// SPDX-License-Identifier: MIT
#include "ValuesFileRowReader.h"

#include "CliErrors.h"
#include "storage/FileWriteError.h"
#include "storage/UnusableFileReason.h"
#include "storage/ValuesFile.h"

namespace velmora {

TValuesFileRowReader::TValuesFileRowReader(TFileSystem& files, const QString& path,
                                           std::string_view decimalSeparator, bool missingIsEmpty) {
    const TLoadedValues loaded = LoadValuesFile(files, path, decimalSeparator, m_debts);
    // A default values file that cannot be read is an error as much as a named one: empty
    // rows in its place would pass for a backup that holds nothing.
    if (loaded.FileStatus == TFileReadStatus::Missing) {
        if (!missingIsEmpty) {
            throw EUnreadableInput(path.toStdString() + ": no such file");
        }
    } else if (loaded.FileStatus != TFileReadStatus::Read) {
        throw EUnreadableInput(path.toStdString() + ": " +
                               UnusableFileReason(loaded.FileStatus, loaded.UnreadableCause));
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
    row.BalancePlace = row.Place + ", balance";
    row.RatePlace = row.Place + ", rate";
    row.MinimumPlace.clear();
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
