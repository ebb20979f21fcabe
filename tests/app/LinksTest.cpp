// SPDX-License-Identifier: MIT
#include "LinkConfiguration.h"
#include "MainWindowFixture.h"
#include "app/TLinkTable.h"
#include "widgets/TOvcURL.h"

#include <QAction>
#include <QTabWidget>
#include <ostream>
#include <string>

namespace velmora {
namespace {

const QString Referral = QStringLiteral("?ref=KFWW168");

struct TLinkCase {
    const char* Name;
    QString Sender; // the command's object name
    QString Address;
};

void PrintTo(const TLinkCase& row, std::ostream* out) {
    *out << row.Name;
}

QString Trial(int index) {
    return TLinkTable::TrialEntryName(index);
}

QString Sister(int index) {
    return SisterSiteAddresses().at(index) + Referral;
}

const TLinkCase LinkCases[] = {
    {"CompanySiteEntry", QStringLiteral("mnuOnlineHome"), CompanySiteAddress() + Referral},
    {"StatusBarWebPanel", QStringLiteral("statusBar"), CompanySiteAddress() + Referral},
    {"SuggestionBox", QStringLiteral("mnuOnlineSuggestionBox"),
     ResourceSiteAddress() + QStringLiteral("suggest.htm") + Referral},
    {"FreeFinancialSoftware", QStringLiteral("mnuOnlineFreeware"),
     ResourceSiteAddress() + QStringLiteral("freeware.htm") + Referral},
    {"OnlineSupport", QStringLiteral("mnuOnlineSupport"),
     ResourceSiteAddress() + QStringLiteral("faq.htm") + Referral},
    {"InformationAboutThisProgram", QStringLiteral("mnuOnlineApplicationInformation"),
     ResourceSiteAddress() + QStringLiteral("free-velmora.htm") + Referral},
    {"Trial1", Trial(0), Sister(0)},
    {"Trial2", Trial(1), Sister(1)},
    {"Trial3", Trial(2), Sister(2)},
    {"Trial4", Trial(3), Sister(3)},
    {"Trial5", Trial(4), Sister(4)},
    {"Trial6", Trial(5), Sister(5)},
    {"Trial7", Trial(6), Sister(6)},
    {"UpdateButton", QStringLiteral("btnUpdate"),
     ResourceSiteAddress() + QStringLiteral("updates/KFWW168.htm")},
    {"UpdateEntry", QStringLiteral("mnuOnlineCheckForUpdate"),
     ResourceSiteAddress() + QStringLiteral("updates/KFWW168.htm")},
    {"Blog", QStringLiteral("mnuOnlineBlog"),
     ResourceSiteAddress() + QStringLiteral("wp/") + Referral},
    {"SendSuggestions", QStringLiteral("mnuOnlineMailSuggestions"),
     QStringLiteral("mailto:") + SuggestionsMailbox()},
    {"ContactSupport", QStringLiteral("mnuOnlineMailSupport"),
     QStringLiteral("mailto:") + SupportMailbox()},
};

class Links : public MainWindow {
protected:
    /// The window's command of that name, or a stand-in with the name on the window.
    static QObject* command(TfrmMain& window, const QString& name) {
        if (auto* existing = window.findChild<QObject*>(name)) {
            return existing;
        }
        auto* standIn = new QAction(&window);
        standIn->setObjectName(name);
        return standIn;
    }

    static TOvcURL* urlOnline(const TfrmMain& window) {
        return child<TOvcURL>(window, QStringLiteral("UrlOnline"));
    }

    std::string lastOpened() const {
        return m_services.Opened.empty() ? std::string() : m_services.Opened.back().toStdString();
    }
};

class LinkTable : public Links, public testing::WithParamInterface<TLinkCase> {};

TEST_P(LinkTable, EachCommandOpensItsAddress) {
    const TLinkCase& row = GetParam();
    auto window = start();
    m_services.Opened.clear();

    window->GoOnline(command(*window, row.Sender));

    ASSERT_EQ(m_services.Opened.size(), 1U);
    EXPECT_EQ(lastOpened(), row.Address.toStdString());
    EXPECT_EQ(urlOnline(*window)->URL().toStdString(), row.Address.toStdString());
    EXPECT_EQ(m_services.Beeps, 0);
    EXPECT_TRUE(m_boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, LinkTable, testing::ValuesIn(LinkCases),
                         [](const testing::TestParamInfo<TLinkCase>& tested) {
                             return std::string(tested.param.Name);
                         });

TEST_F(Links, NoTwoTrialEntriesOpenTheSameSite) {
    const QStringList sites = SisterSiteAddresses();
    ASSERT_EQ(sites.size(), 7);
    EXPECT_EQ(QSet<QString>(sites.begin(), sites.end()).size(), 7);
    EXPECT_TRUE(sites.contains(PromotedSiteAddress()));
}

TEST_F(Links, UrlOnlineIsHiddenOnTheToolbarAndStartsWithTheSuggestionsMailbox) {
    auto window = start();
    TOvcURL* link = urlOnline(*window);
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->isVisible());
    EXPECT_EQ(link->parent(), child<QWidget>(*window, QStringLiteral("pnlTop")));
    EXPECT_EQ(link->URL(), QStringLiteral("mailto:") + SuggestionsMailbox());
}

TEST_F(Links, UnknownSendersReopenTheLastAddress) {
    auto window = start();
    QObject outsider;
    outsider.setObjectName(QStringLiteral("mnuOnlineHome")); // a command's name, not its object
    const std::string suggestions =
        (QStringLiteral("mailto:") + SuggestionsMailbox()).toStdString();

    window->GoOnline(window.get());
    EXPECT_EQ(lastOpened(), suggestions) << "right after start-up: the suggestions mailbox";
    window->GoOnline(nullptr);
    EXPECT_EQ(lastOpened(), suggestions);
    window->GoOnline(&outsider);
    EXPECT_EQ(lastOpened(), suggestions);

    window->GoOnline(command(*window, QStringLiteral("mnuOnlineBlog")));
    const std::string blog = lastOpened();
    window->GoOnline(&outsider);
    EXPECT_EQ(lastOpened(), blog);
    EXPECT_EQ(m_services.Opened.size(), 5U);
}

TEST_F(Links, RefusedLinkBeepsOnceShowsNothingAndKeepsTheAddress) {
    auto window = start();
    m_services.OpenSucceeds = false;

    window->GoOnline(command(*window, QStringLiteral("mnuOnlineMailSupport")));

    EXPECT_EQ(m_services.Beeps, 1);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(urlOnline(*window)->URL(), QStringLiteral("mailto:") + SupportMailbox());
}

TEST_F(Links, ScreenShotOpensThePromotedSiteAndIsReopenedByUnknownSenders) {
    auto window = start();
    child<QTabWidget>(*window, QStringLiteral("nbkMain"))->setCurrentIndex(1);
    auto* screenShot = child<QWidget>(*window, QStringLiteral("imgScreenShot"));
    ASSERT_NE(screenShot, nullptr);
    const std::string expected =
        (PromotedSiteAddress() + QStringLiteral("?ref=KFWW168glink")).toStdString();

    QTest::mouseClick(screenShot, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(lastOpened(), expected);

    window->GoOnline(window.get());
    EXPECT_EQ(lastOpened(), expected);
    EXPECT_EQ(m_services.Opened.size(), 2U);
}

} // namespace
} // namespace velmora
