// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace velmora {

/// Which address each command of the main window opens: the commands by name, in the order
/// they are looked up, each row's address, and whether the referral query follows it.
class TLinkTable {
public:
    struct TRow {
        QStringList Senders; // object names of the commands that open this address
        QString Address;
        bool AppendReferral;
    };

    /// The rows built from the link configuration.
    TLinkTable();

    /// The address the command named `senderName` opens, with `referralSuffix` appended
    /// where its row asks for it; nothing for a command outside the table.
    std::optional<QString> AddressFor(const QString& senderName,
                                      const QString& referralSuffix) const;

    const std::vector<TRow>& rows() const { return m_rows; }

    /// The name of the trial entry of sister product `index` (0 to 6).
    static QString TrialEntryName(int index);

private:
    std::vector<TRow> m_rows;
};

} // namespace velmora
