// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "app/LinkConfiguration.h"
#include "widgets/labels/TOvcURL.h"

#include <QAbstractButton>
#include <QAction>
#include <QTabWidget>
#include <ostream>
#include <string>

namespace velmora {
namespace {

const QString Referral = QStringLiteral("?ref=KFWW168");

/// How the command source fires: a menu entry is chosen, a button clicked; the status bar
/// calls the handler itself when its web panel is clicked.
enum class TFiring { MenuEntry, Button, Call };

struct TLinkCase {
    const char* Name;
    QString Sender; // the command's object name
    TFiring Firing;
    QString Address;
};

void PrintTo(const TLinkCase& row, std::ostream* out) {
    *out << row.Name;
}

QString Sister(int index) {
    return SisterSiteAddresses().at(index) + Referral;
}

const TLinkCase LinkCases[] = {
    {"CompanySiteEntry", QStringLiteral("mnuOnlineHome"), TFiring::MenuEntry,
     CompanySiteAddress() + Referral},
    {"StatusBarWebPanel", QStringLiteral("statusBar"), TFiring::Call,
     CompanySiteAddress() + Referral},
    {"SuggestionBox", QStringLiteral("mnuOnlineSuggestionBox"), TFiring::MenuEntry,
     ResourceSiteAddress() + QStringLiteral("suggest.htm") + Referral},
    {"FreeFinancialSoftware", QStringLiteral("mnuOnlineFreeware"), TFiring::MenuEntry,
     ResourceSiteAddress() + QStringLiteral("freeware.htm") + Referral},
    {"OnlineSupport", QStringLiteral("mnuOnlineSupport"), TFiring::MenuEntry,
     ResourceSiteAddress() + QStringLiteral("faq.htm") + Referral},
    {"InformationAboutThisProgram", QStringLiteral("mnuOnlineApplicationInformation"),
     TFiring::MenuEntry, ResourceSiteAddress() + QStringLiteral("free-velmora.htm") + Referral},
    {"Trial1", QStringLiteral("mnuTrial1"), TFiring::MenuEntry, Sister(0)},
    {"Trial2", QStringLiteral("mnuTrial2"), TFiring::MenuEntry, Sister(1)},
    {"Trial3", QStringLiteral("mnuTrial3"), TFiring::MenuEntry, Sister(2)},
    {"Trial4", QStringLiteral("mnuTrial4"), TFiring::MenuEntry, Sister(3)},
    {"Trial5", QStringLiteral("mnuTrial5"), TFiring::MenuEntry, Sister(4)},
    {"Trial6", QStringLiteral("mnuTrial6"), TFiring::MenuEntry, Sister(5)},
    {"Trial7", QStringLiteral("mnuTrial7"), TFiring::MenuEntry, Sister(6)},
    {"UpdateButton", QStringLiteral("btnUpdate"), TFiring::Button,
     ResourceSiteAddress() + QStringLiteral("updates/KFWW168.htm")},
    {"UpdateEntry", QStringLiteral("mnuOnlineCheckForUpdate"), TFiring::MenuEntry,
     ResourceSiteAddress() + QStringLiteral("updates/KFWW168.htm")},
    {"Blog", QStringLiteral("mnuOnlineBlog"), TFiring::MenuEntry,
     ResourceSiteAddress() + QStringLiteral("wp/") + Referral},
    {"SendSuggestions", QStringLiteral("mnuOnlineMailSuggestions"), TFiring::MenuEntry,
     QStringLiteral("mailto:") + SuggestionsMailbox()},
    {"ContactSupport", QStringLiteral("mnuOnlineMailSupport"), TFiring::MenuEntry,
     QStringLiteral("mailto:") + SupportMailbox()},
};

class Links : public MainWindow {
protected:
    /// Fires the window's command of that name as a person would.
    static void fire(TfrmMain& window, const QString& name, TFiring firing) {
        switch (firing) {
        case TFiring::MenuEntry: {
            auto* entry = window.findChild<QAction*>(name);
            ASSERT_NE(entry, nullptr) << name.toStdString();
            entry->trigger();
            break;
        }
        case TFiring::Button: {
            auto* button = window.findChild<QAbstractButton*>(name);
            ASSERT_NE(button, nullptr) << name.toStdString();
            button->click();
            break;
        }
        case TFiring::Call: {
            auto* control = window.findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr) << name.toStdString();
            window.GoOnline(control);
            break;
        }
        }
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

    fire(*window, row.Sender, row.Firing);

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

    fire(*window, QStringLiteral("mnuOnlineBlog"), TFiring::MenuEntry);
    const std::string blog = lastOpened();
    window->GoOnline(&outsider);
    EXPECT_EQ(lastOpened(), blog);
    EXPECT_EQ(m_services.Opened.size(), 5U);
}

TEST_F(Links, RefusedLinkBeepsOnceShowsNothingAndKeepsTheAddress) {
    auto window = start();
    m_services.OpenSucceeds = false;

    fire(*window, QStringLiteral("mnuOnlineMailSupport"), TFiring::MenuEntry);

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
