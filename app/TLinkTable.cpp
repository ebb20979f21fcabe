// SPDX-License-Identifier: MIT
#include "TLinkTable.h"

#include "app/LinkConfiguration.h"

namespace velmora {

TLinkTable::TLinkTable() {
    const QString resources = ResourceSiteAddress();
    m_rows = {
        {{QStringLiteral("mnuOnlineHome"), QStringLiteral("statusBar")},
         CompanySiteAddress(),
         true},
        {{QStringLiteral("mnuOnlineSuggestionBox")},
         resources + QStringLiteral("suggest.htm"),
         true},
        {{QStringLiteral("mnuOnlineFreeware")}, resources + QStringLiteral("freeware.htm"), true},
        {{QStringLiteral("mnuOnlineSupport")}, resources + QStringLiteral("faq.htm"), true},
        {{QStringLiteral("mnuOnlineApplicationInformation")},
         resources + QStringLiteral("free-velmora.htm"),
         true},
    };
    const QStringList sisters = SisterSiteAddresses();
    for (int index = 0; index < sisters.size(); ++index) {
        m_rows.push_back({{TrialEntryName(index)}, sisters.at(index), true});
    }
    // The update page names the program by its referral code already; the mail links would
    // read a query as part of the address.
    m_rows.push_back({{QStringLiteral("btnUpdate"), QStringLiteral("mnuOnlineCheckForUpdate")},
                      resources + QStringLiteral("updates/KFWW168.htm"),
                      false});
    m_rows.push_back({{QStringLiteral("mnuOnlineBlog")}, resources + QStringLiteral("wp/"), true});
    m_rows.push_back({{QStringLiteral("mnuOnlineMailSuggestions")},
                      QStringLiteral("mailto:") + SuggestionsMailbox(),
                      false});
    m_rows.push_back({{QStringLiteral("mnuOnlineMailSupport")},
                      QStringLiteral("mailto:") + SupportMailbox(),
                      false});
}

std::optional<QString> TLinkTable::AddressFor(const QString& senderName,
                                              const QString& referralSuffix) const {
    if (senderName.isEmpty()) {
        return std::nullopt;
    }
    for (const TRow& row : m_rows) {
        if (row.Senders.contains(senderName)) {
            return row.AppendReferral ? row.Address + referralSuffix : row.Address;
        }
    }
    return std::nullopt;
}

QString TLinkTable::TrialEntryName(int index) {
    return QStringLiteral("mnuTrial%1").arg(index + 1);
}

} // namespace velmora
