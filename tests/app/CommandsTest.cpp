// SPDX-License-Identifier: MIT
#include "MainWindowFixture.h"
#include "TRecordingMain.h"
#include "app/LinkConfiguration.h"
#include "core/MenuAccelerators.h"
#include "widgets/TGlyphIconEngine.h"
#include "widgets/entry/TOvcNumericField.h"
#include "widgets/hints/Hints.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>
#include <algorithm>

namespace velmora {
namespace {

template <typename Case> std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return info.param.Name;
}

QAction* Entry(const QWidget& window, const char* name) {
    auto* entry = window.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(entry, nullptr) << name;
    return entry;
}

// ---- Every menu, entry by entry: name, caption, visibility, glyph and handler ----

enum class TShown {
    Yes,        // visible and enabled
    Hidden,     // invisible, enabled: a separator that would stand next to another
    Unreachable // invisible and disabled: the print entries
};

struct TDesignedEntry {
    QString Name;
    QString Caption; // "-" for a separator line; "&" marks the accelerator
    TShown Shown;
    bool HasGlyph;
    QString Handler; // empty for none
};

// One menu level of the window, its entries in order as the person sees them listed.
struct TMenuCase {
    const char* Name; // the level's object name: the menu bar, a menu or the popup menu
    std::vector<TDesignedEntry> Entries;
};

void PrintTo(const TMenuCase& level, std::ostream* out) {
    *out << level.Name;
}

TDesignedEntry Line(const char* name, TShown shown = TShown::Yes) {
    return {QString::fromLatin1(name), QStringLiteral("-"), shown, false, {}};
}

TDesignedEntry Command(const char* name, const QString& caption, const char* handler,
                       TShown shown = TShown::Yes) {
    return {QString::fromLatin1(name), caption, shown, true, QString::fromLatin1(handler)};
}

TDesignedEntry Command(const char* name, const char* caption, const char* handler,
                       TShown shown = TShown::Yes) {
    return Command(name, QString::fromLatin1(caption), handler, shown);
}

TDesignedEntry Submenu(const char* name, const char* caption, bool hasGlyph) {
    return {QString::fromLatin1(name), QString::fromLatin1(caption), TShown::Yes, hasGlyph, {}};
}

// The seven sister products, in the captions the build configures for them.
std::vector<TDesignedEntry> TrialEntries() {
    std::vector<TDesignedEntry> entries;
    const QStringList captions = TrialProductCaptions();
    for (qsizetype index = 0; index < captions.size(); ++index) {
        entries.push_back({QStringLiteral("mnuTrial%1").arg(index + 1), captions[index],
                           TShown::Yes, true, QStringLiteral("GoOnline")});
    }
    return entries;
}

std::vector<TMenuCase> MenuCases() {
    const TShown unreachable = TShown::Unreachable;
    return {
        {"MainMenu1",
         {Submenu("File1", "&File", false), Submenu("Internet1", "&Online Resources", false),
          Submenu("Help1", "&Help", false)}},
        {"File1",
         {Command("mnuFileReset", "&Reset", "btnResetClick"), Line("N4", TShown::Hidden),
          Command("mnuFilePrintSetup", "Prin&t Setup...", "", unreachable),
          Command("mnuFilePrint", "&Print...", "", unreachable), Line("N3"),
          Command("mnuFileExit", "E&xit", "mnuFileExitClick")}},
        {"Internet1",
         {Command("mnuOnlineHome", QStringLiteral("&") + CompanySiteName() + QStringLiteral(" ..."),
                  "GoOnline"),
          Line("N7"),
          Command("mnuOnlineApplicationInformation", "&Information About this Program ...",
                  "GoOnline"),
          Command("mnuOnlineSuggestionBox", "&Suggestion Box ...", "GoOnline"),
          Command("mnuOnlineSupport", "&Online Support ...", "GoOnline"),
          Command("mnuOnlineFreeware", "&Free Financial Software ...", "GoOnline"),
          Command("mnuOnlineBlog", "Read our Financial &BLOG ...", "GoOnline"), Line("N2"),
          Submenu("mnuOnlineContactByEmail", "Contact Halvorn Software by &Email", true),
          Line("N12"),
          Submenu("mnuInternetDownload", "&Trial Versions of Financial Software", false),
          Line("N11"),
          Command("mnuOnlineCheckForUpdate", "Check for &New Version of this Software ...",
                  "GoOnline")}},
        {"mnuOnlineContactByEmail",
         {Command("mnuOnlineMailSuggestions", "&Send Suggestions ...", "GoOnline"),
          Command("mnuOnlineMailSupport", "&Contact Support ...", "GoOnline")}},
        {"mnuInternetDownload", TrialEntries()},
        {"Help1",
         {Command("Contents1", "&Contents", "mnuHelpContentsClick"), Line("N9"),
          Command("mnuHelpDisclaimer", "&Disclaimer ...", "ShowDisclaimer"),
          Command("About1", "&About...", "ShowAbout")}},
        {"mnuPop",
         {Command("mnuPopReset", "&Reset", "btnResetClick"), Line("N14", TShown::Hidden),
          Command("mnuPopPrinterSetup", "Print Setup...", "", unreachable),
          Command("mnuPopPrint", "&Print...", "", unreachable), Line("N15"),
          Command("mnuPopAbout", "&About...", "ShowAbout"), Line("N1"),
          Command("mnuPopExit", "E&xit", "mnuFileExitClick")}},
    };
}

template <typename Param>
class RecordingWindow : public MainWindow, public testing::WithParamInterface<Param> {
protected:
    std::unique_ptr<TRecordingMain> startRecording() {
        auto window = std::make_unique<TRecordingMain>(m_services);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }
};

class Menu : public RecordingWindow<TMenuCase> {
protected:
    // The entries of the level as the running window holds them.
    static QList<QAction*> EntriesOf(const TfrmMain& window, const char* level) {
        const QString name = QString::fromLatin1(level);
        if (window.menuBar()->objectName() == name) {
            return window.menuBar()->actions();
        }
        const auto* menu = window.findChild<QMenu*>(name);
        return menu != nullptr ? menu->actions() : QList<QAction*>();
    }
};

TEST_P(Menu, HoldsItsEntriesInOrderAsDesigned) {
    const TMenuCase& level = GetParam();
    const auto window = startRecording();
    const QList<QAction*> entries = EntriesOf(*window, level.Name);
    QStringList names;
    for (const QAction* entry : entries) {
        names << entry->objectName();
    }
    QStringList designedNames;
    for (const TDesignedEntry& designed : level.Entries) {
        designedNames << designed.Name;
    }
    ASSERT_EQ(names, designedNames);

    for (qsizetype index = 0; index < entries.size(); ++index) {
        const QAction& entry = *entries[index];
        const TDesignedEntry& designed = level.Entries[static_cast<std::size_t>(index)];
        SCOPED_TRACE(designed.Name.toStdString());
        const bool isLine = designed.Caption == QStringLiteral("-");
        EXPECT_EQ(entry.isSeparator(), isLine);
        if (!isLine) {
            EXPECT_EQ(entry.text(), designed.Caption);
        }
        EXPECT_EQ(entry.isVisible(),
                  designed.Shown != TShown::Hidden && designed.Shown != TShown::Unreachable);
        // Qt also disables whatever it hides, so a hidden entry's shortcut can never fire.
        EXPECT_EQ(entry.isEnabled(), designed.Shown == TShown::Yes);
        EXPECT_FALSE(entry.isCheckable());
        EXPECT_TRUE(HintOf(entry).isEmpty());
        const bool isContents = designed.Name == QStringLiteral("Contents1");
        EXPECT_EQ(entry.shortcut(), isContents ? QKeySequence(Qt::Key_F1) : QKeySequence());
        // A submenu is the entry of the same name.
        if (entry.menu() != nullptr) {
            EXPECT_EQ(entry.menu()->objectName(), designed.Name);
        }

        EXPECT_EQ(!entry.icon().isNull(), designed.HasGlyph);
        if (designed.HasGlyph) {
            // The glyph's bottom-left pixel gives its transparent colour.
            const QImage glyph = entry.icon().pixmap(16, 16).toImage();
            ASSERT_EQ(glyph.size(), QSize(16, 16));
            EXPECT_EQ(glyph.pixelColor(0, 15).alpha(), 0);
        }
    }
}

TEST_P(Menu, EachEntryCallsItsHandlerWithItselfAsSender) {
    const TMenuCase& level = GetParam();
    const auto window = startRecording();
    for (const TDesignedEntry& designed : level.Entries) {
        SCOPED_TRACE(designed.Name.toStdString());
        auto* entry = window->findChild<QAction*>(designed.Name);
        ASSERT_NE(entry, nullptr);
        window->Calls.clear();
        // Enabled for the test, so that an entry with no handler shows it has none.
        entry->setEnabled(true);
        entry->trigger();
        if (designed.Handler.isEmpty()) {
            EXPECT_TRUE(window->Calls.empty());
            continue;
        }
        ASSERT_EQ(window->Calls.size(), 1U);
        EXPECT_EQ(window->Calls[0].Handler, designed.Handler);
        EXPECT_EQ(window->Calls[0].Sender, entry);
    }
}

INSTANTIATE_TEST_SUITE_P(Designed, Menu, testing::ValuesIn(MenuCases()), CaseName<TMenuCase>);

// ---- Menu structure ----

QStringList VisibleEntries(const QMenu& menu) {
    QStringList entries;
    for (const QAction* entry : menu.actions()) {
        if (entry->isVisible()) {
            entries << (entry->isSeparator() ? QStringLiteral("-") : entry->objectName());
        }
    }
    return entries;
}

void CollectMenus(const QWidget& level, std::vector<const QMenu*>& menus) {
    for (const QAction* entry : level.actions()) {
        if (const QMenu* menu = entry->menu()) {
            menus.push_back(menu);
            CollectMenus(*menu, menus);
        }
    }
}

// Every menu of the window: those reached from the menu bar, then the popup menu.
std::vector<const QMenu*> WindowMenus(const QMainWindow& window) {
    std::vector<const QMenu*> menus;
    CollectMenus(*window.menuBar(), menus);
    menus.push_back(window.findChild<QMenu*>(QStringLiteral("mnuPop")));
    return menus;
}

TEST_F(MainWindow, MenuBarHoldsFileOnlineResourcesAndHelpAboveTheClientArea) {
    const auto window = start();
    QMenuBar* bar = window->menuBar();
    EXPECT_EQ(bar->objectName(), QStringLiteral("MainMenu1"));
    QStringList titles;
    for (const QAction* entry : bar->actions()) {
        titles << entry->text();
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Online Resources"),
                                   QStringLiteral("&Help")}));
    EXPECT_EQ(window->centralWidget()->geometry(), QRect(0, bar->height(), 658, 414));
    EXPECT_GT(bar->height(), 0);
}

TEST_F(MainWindow, MenusShowWhatTheUserIsMeantToSee) {
    const auto window = start();
    EXPECT_EQ(VisibleEntries(*child<QMenu>(*window, QStringLiteral("File1"))),
              (QStringList{QStringLiteral("mnuFileReset"), QStringLiteral("-"),
                           QStringLiteral("mnuFileExit")}));
    EXPECT_EQ(VisibleEntries(*child<QMenu>(*window, QStringLiteral("mnuPop"))),
              (QStringList{QStringLiteral("mnuPopReset"), QStringLiteral("-"),
                           QStringLiteral("mnuPopAbout"), QStringLiteral("-"),
                           QStringLiteral("mnuPopExit")}));
}

TEST_F(MainWindow, NoMenuShowsTwoLinesInARowOrALineAtAnEnd) {
    const auto window = start();
    const std::vector<const QMenu*> menus = WindowMenus(*window);
    QStringList names;
    for (const QMenu* menu : menus) {
        names << menu->objectName();
    }
    EXPECT_EQ(names, (QStringList{QStringLiteral("File1"), QStringLiteral("Internet1"),
                                  QStringLiteral("mnuOnlineContactByEmail"),
                                  QStringLiteral("mnuInternetDownload"), QStringLiteral("Help1"),
                                  QStringLiteral("mnuPop")}));
    for (const QMenu* menu : menus) {
        const QStringList entries = VisibleEntries(*menu);
        ASSERT_FALSE(entries.isEmpty()) << menu->objectName().toStdString();
        EXPECT_NE(entries.front(), QStringLiteral("-")) << menu->objectName().toStdString();
        EXPECT_NE(entries.back(), QStringLiteral("-")) << menu->objectName().toStdString();
        for (qsizetype index = 1; index < entries.size(); ++index) {
            EXPECT_FALSE(entries[index] == QStringLiteral("-") &&
                         entries[index - 1] == QStringLiteral("-"))
                << menu->objectName().toStdString() << " at " << index;
        }
    }
}

// The marked keys of the visible entries of one level, upper case.
QString MarkedKeys(const QWidget& level) {
    QString keys;
    for (const QAction* entry : level.actions()) {
        if (!entry->isVisible() || entry->isSeparator()) {
            continue;
        }
        const QString caption = entry->text();
        const qsizetype marker = caption.indexOf(QLatin1Char('&'));
        keys += marker >= 0 && marker + 1 < caption.size() ? caption[marker + 1].toUpper()
                                                           : QChar(u'?');
    }
    return keys;
}

TEST_F(MainWindow, EveryMenuLevelHasDistinctAccelerators) {
    const auto window = start();
    std::vector<const QWidget*> levels = {window->menuBar()};
    for (const QMenu* menu : WindowMenus(*window)) {
        levels.push_back(menu);
    }
    for (const QWidget* level : levels) {
        const QString keys = MarkedKeys(*level);
        QString sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
            << level->objectName().toStdString() << ": " << keys.toStdString();
        EXPECT_FALSE(keys.contains(QLatin1Char('?'))) << level->objectName().toStdString();
    }
}

TEST_F(MainWindow, AcceleratorsAreMadeUniqueAgainWhenAMenuDropsDown) {
    const auto window = start();
    auto* fileMenu = child<QMenu>(*window, QStringLiteral("File1"));
    Entry(*window, "mnuFileExit")->setText(QStringLiteral("&Reset twice"));
    Q_EMIT fileMenu->aboutToShow();
    EXPECT_EQ(Entry(*window, "mnuFileExit")->text(), QStringLiteral("R&eset twice"));
}

TEST(TrialProducts, AreSevenInAlphabeticalOrderWithAcceleratorsOfTheirOwn) {
    const QStringList captions = TrialProductCaptions();
    ASSERT_EQ(captions.size(), 7);
    std::vector<TMenuCaption> level;
    QStringList plain;
    for (const QString& caption : captions) {
        level.push_back({caption.toStdString(), true});
        plain << QString(caption).remove(QLatin1Char('&'));
        EXPECT_EQ(caption.count(QLatin1Char('&')), 1) << caption.toStdString();
    }
    QStringList sorted = plain;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(plain, sorted);
    const std::vector<std::string> unique = UniqueAccelerators(level);
    for (std::size_t index = 0; index < level.size(); ++index) {
        EXPECT_EQ(unique[index], level[index].Caption) << "the accelerators are not distinct";
    }
}

// ---- Toolbar ----

struct TButtonCase {
    const char* Name;
    int Left;
    const char* Hint;
    const char* AccessibleName;
    const char* Glyph;
    const char* Handler;
};

constexpr TButtonCase ButtonCases[] = {
    {"btnReset", 3, "Reset| Reset Default Values ...", "Reset Default Values ...", "reset.bmp",
     "btnResetClick"},
    {"btnUpdate", 29, " Check for New Version ...", "Check for New Version ...",
     "check-for-update.bmp", "GoOnline"},
    {"btnHelp", 55, " Help ...", "Help ...", "help-contents.bmp", "mnuHelpContentsClick"},
    {"btnAbout", 81, " About ...", "About ...", "about.bmp", "ShowAbout"},
};

class ToolbarButton : public RecordingWindow<TButtonCase> {};

TEST_P(ToolbarButton, SitsOnTheToolbarPanelAsDesignedAndCallsItsHandler) {
    const TButtonCase& expected = GetParam();
    const auto window = startRecording();
    auto* button = window->findChild<QToolButton*>(QString::fromLatin1(expected.Name));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget()->objectName(), QStringLiteral("pnlTop"));
    EXPECT_EQ(button->geometry(), QRect(expected.Left, 3, 26, 26));
    EXPECT_FALSE(button->autoRaise());
    EXPECT_FALSE(button->isCheckable());
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_TRUE(button->toolTip().isEmpty());
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(HintOf(*button), QString::fromLatin1(expected.Hint));
    EXPECT_EQ(button->accessibleName(), QString::fromLatin1(expected.AccessibleName));
    EXPECT_EQ(button->iconSize(), QSize(16, 16));
    EXPECT_EQ(button->icon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
              TGlyphIconEngine::TransparentImage(QStringLiteral(":/glyphs/") +
                                                 QString::fromLatin1(expected.Glyph)));

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(window->Calls.size(), 1U);
    EXPECT_EQ(window->Calls[0].Handler, QString::fromLatin1(expected.Handler));
    EXPECT_EQ(window->Calls[0].Sender, button);
}

INSTANTIATE_TEST_SUITE_P(Designed, ToolbarButton, testing::ValuesIn(ButtonCases),
                         CaseName<TButtonCase>);

TEST_F(MainWindow, ToolbarClickLeavesTheFieldInEditWithItsPendingValue) {
    const auto window = start();
    QWidget* balance = field(*window, QStringLiteral("edtBalance1"));
    balance->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(balance, QStringLiteral("25"));
    QTest::mouseClick(child<QToolButton>(*window, QStringLiteral("btnHelp")), Qt::LeftButton);

    EXPECT_EQ(m_services.HelpService.count(TKind::Contents), 1);
    EXPECT_EQ(QApplication::focusWidget(), balance);
    EXPECT_EQ(child<QLineEdit>(*window, QStringLiteral("edtBalance1"))->text(),
              QStringLiteral("$25.00"));
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$0.00"))
        << "the field's exit event ran";
    QTest::keyClick(balance, Qt::Key_Tab);
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$25.00"));
}

TEST_F(MainWindow, DescriptionFieldIsNotLeftWhenTheFocusGoesToTheMenuBar) {
    const auto window = start();
    child<TOvcNumericField>(*window, QStringLiteral("edtBalance2"))->setValue(7.0);
    QWidget* description = field(*window, QStringLiteral("edtDescription1"));
    description->setFocus(Qt::TabFocusReason);
    window->menuBar()->setFocus(Qt::MenuBarFocusReason);
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$0.00"));

    description->setFocus(Qt::MouseFocusReason);
    field(*window, QStringLiteral("edtRate1"))->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$7.00"));
}

// ---- The surfaces that share a handler behave alike ----

void Fire(const TfrmMain& window, const char* surface) {
    if (auto* button = window.findChild<QToolButton*>(QString::fromLatin1(surface))) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        Entry(window, surface)->trigger();
    }
}

class ResetSurface : public MainWindow, public testing::WithParamInterface<const char*> {};

TEST_P(ResetSurface, ClearsTheTableAndShowsTheEntryPage) {
    const auto window = start();
    typeAndLeave(*window, QStringLiteral("edtBalance1"), QStringLiteral("100"));
    child<QLineEdit>(*window, QStringLiteral("edtDescription2"))->setText(QStringLiteral("Car"));
    child<QTabWidget>(*window, QStringLiteral("nbkMain"))->setCurrentIndex(1);
    Fire(*window, GetParam());
    EXPECT_EQ(child<QTabWidget>(*window, QStringLiteral("nbkMain"))->currentIndex(), 0);
    EXPECT_EQ(child<QLineEdit>(*window, QStringLiteral("edtBalance1"))->text(),
              QStringLiteral("$0.00"));
    EXPECT_TRUE(child<QLineEdit>(*window, QStringLiteral("edtDescription2"))->text().isEmpty());
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$0.00"));
    EXPECT_EQ(QApplication::focusWidget(), field(*window, QStringLiteral("edtDescription1")));
}

INSTANTIATE_TEST_SUITE_P(Surfaces, ResetSurface,
                         testing::Values("btnReset", "mnuFileReset", "mnuPopReset"));

class ExitSurface : public MainWindow, public testing::WithParamInterface<const char*> {};

TEST_P(ExitSurface, ClosesTheWindowAfterQuittingHelpAndSaving) {
    const auto window = start();
    child<QLineEdit>(*window, QStringLiteral("edtDescription1"))->setText(QStringLiteral("Boat"));
    Fire(*window, GetParam());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(m_services.HelpService.count(TKind::Quit), 1);
    EXPECT_TRUE(readValuesFile().contains("Description1=Boat\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Surfaces, ExitSurface, testing::Values("mnuFileExit", "mnuPopExit"));

class HelpSurface : public MainWindow, public testing::WithParamInterface<const char*> {};

TEST_P(HelpSurface, OpensTheHelpContents) {
    const auto window = start();
    const std::string surface = GetParam();
    if (surface == "F1") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    } else {
        Fire(*window, GetParam());
    }
    ASSERT_EQ(m_services.HelpService.count(TKind::Contents), 1);
    EXPECT_EQ(m_services.HelpService.Requests.back().HelpFile,
              QStringLiteral("/opt/velmora-test/bin/qelvin.chm"));
}

INSTANTIATE_TEST_SUITE_P(Surfaces, HelpSurface, testing::Values("F1", "btnHelp", "Contents1"));

struct TKeyCase {
    const char* Name;
    Qt::KeyboardModifiers Modifiers;
};

class HelpKeyWithModifier : public MainWindow, public testing::WithParamInterface<TKeyCase> {};

TEST_P(HelpKeyWithModifier, OpensNothing) {
    const auto window = start();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, GetParam().Modifiers);
    EXPECT_EQ(m_services.HelpService.count(TKind::Contents), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpKeyWithModifier,
                         testing::Values(TKeyCase{"Shift", Qt::ShiftModifier},
                                         TKeyCase{"Control", Qt::ControlModifier},
                                         TKeyCase{"Alt", Qt::AltModifier}),
                         CaseName<TKeyCase>);

// ---- Right-click ----

struct TOpenedMenu {
    QString Name;   // the menu's object name
    QString Parent; // the object name of the widget that owns it
    QPoint Position;
    int Commands = 0;
};

// Right-clicks `target` at `position` as the window system would, and reports the menu that
// opened, closing it again.
TOpenedMenu RightClick(QWidget& target, const QPoint& position) {
    TOpenedMenu opened;
    bool looked = false;
    QTimer::singleShot(0, qApp, [&opened, &looked] {
        looked = true;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        opened.Name = menu->objectName();
        opened.Parent = menu->parentWidget()->objectName();
        opened.Position = menu->pos();
        for (const QAction* entry : menu->actions()) {
            opened.Commands += entry->isVisible() && !entry->isSeparator() ? 1 : 0;
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, target.mapToGlobal(position));
    QApplication::sendEvent(&target, &event);
    // A menu run by exec() is looked at inside its own event loop, one opened by popup() and
    // a missing one once the event loop runs here.
    EXPECT_TRUE(QTest::qWaitFor([&looked] { return looked; }));
    return opened;
}

struct TRightClickCase {
    const char* Name;
    const char* Target; // object name; empty for the tab bar
    const char* Menu;
    const char* Owner;
    int Commands;
};

constexpr TRightClickCase RightClickCases[] = {
    {"ToolbarPanel", "pnlTop", "mnuPop", "frmMain", 3},
    {"ToolbarButton", "btnReset", "mnuPop", "frmMain", 3},
    {"EntryPanel", "Panel1", "mnuPop", "frmMain", 3},
    {"ColumnHeading", "lbl1", "mnuPop", "frmMain", 3},
    {"ResultHeading", "Label2", "mnuPop", "frmMain", 3},
    {"ResultLabel", "lblAverageRate", "mnuPop", "frmMain", 3},
    {"PageBackground", "Page1", "mnuPop", "frmMain", 3},
    {"Notebook", "nbkMain", "mnuPop", "frmMain", 3},
    {"NotebookTabs", "", "mnuPop", "frmMain", 3},
    {"StatusBar", "statusBar", "mnuPop", "frmMain", 3},
    {"WindowBackground", "frmMain", "mnuPop", "frmMain", 3},
    {"BalanceField", "edtBalance1", "", "edtBalance1", 6},
    {"RateField", "edtRate10", "", "edtRate10", 6},
};

class RightClickOn : public MainWindow, public testing::WithParamInterface<TRightClickCase> {};

TEST_P(RightClickOn, OpensItsMenuAtThePointer) {
    const TRightClickCase& expected = GetParam();
    const auto window = start();
    QWidget* target = *expected.Target == '\0'
                          ? child<QTabWidget>(*window, QStringLiteral("nbkMain"))->tabBar()
                      : QByteArray(expected.Target) == "frmMain"
                          ? window.get()
                          : field(*window, QString::fromLatin1(expected.Target));
    ASSERT_NE(target, nullptr);
    const QPoint position(2, 2);
    const TOpenedMenu opened = RightClick(*target, position);
    EXPECT_EQ(opened.Name, QString::fromLatin1(expected.Menu));
    EXPECT_EQ(opened.Parent, QString::fromLatin1(expected.Owner));
    EXPECT_EQ(opened.Commands, expected.Commands);
    EXPECT_EQ(opened.Position, target->mapToGlobal(position));
}

INSTANTIATE_TEST_SUITE_P(Controls, RightClickOn, testing::ValuesIn(RightClickCases),
                         CaseName<TRightClickCase>);

TEST_F(MainWindow, RightClickOnADescriptionFieldOpensTheStandardEditMenu) {
    const auto window = start();
    QWidget* description = field(*window, QStringLiteral("edtDescription3"));
    const TOpenedMenu opened = RightClick(*description, QPoint(5, 5));
    EXPECT_EQ(opened.Parent, QStringLiteral("edtDescription3"));
    EXPECT_NE(opened.Name, QStringLiteral("mnuPop"));
    EXPECT_GE(opened.Commands, 6);
}

TEST_F(MainWindow, RightClickOnTheMenuBarOpensNoPopupMenu) {
    const auto window = start();
    const TOpenedMenu opened = RightClick(*window->menuBar(), QPoint(300, 5));
    EXPECT_TRUE(opened.Name.isEmpty());
}

TEST_F(MainWindow, PopupMenuCommandsWork) {
    const auto window = start();
    typeAndLeave(*window, QStringLiteral("edtBalance1"), QStringLiteral("100"));
    QTimer::singleShot(0, qApp, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, Qt::Key_R);
    });
    QWidget* panel = field(*window, QStringLiteral("Panel1"));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3),
                            panel->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(panel, &event);
    EXPECT_EQ(label(*window, QStringLiteral("lblBalance")), QStringLiteral("$0.00"));
}

// ---- Glyph files ----

struct TGlyphCase {
    const char* Name;
    const char* File;
    int BitsPerPixel;
    QRgb Transparent;
};

constexpr QRgb Magenta = 0xFFFF00FF;
constexpr QRgb Teal = 0xFF008080;

constexpr TGlyphCase GlyphCases[] = {
    {"Reset", "reset.bmp", 24, Magenta},
    {"PrintSetup", "print-setup.bmp", 24, Magenta},
    {"Print", "print.bmp", 24, Magenta},
    {"Exit", "exit.bmp", 24, Magenta},
    {"Home", "home.bmp", 24, Magenta},
    {"ProgramInformation", "program-information.bmp", 24, Magenta},
    {"SuggestionBox", "suggestion-box.bmp", 24, Magenta},
    {"OnlineSupport", "online-support.bmp", 24, Magenta},
    {"FreeSoftware", "free-software.bmp", 8, Magenta},
    {"Blog", "blog.bmp", 24, Magenta},
    {"ContactByEmail", "contact-by-email.bmp", 24, Magenta},
    {"MailSuggestions", "mail-suggestions.bmp", 8, Magenta},
    {"MailSupport", "mail-support.bmp", 8, Magenta},
    {"TrialVersion", "trial-version.bmp", 24, Magenta},
    {"CheckForUpdate", "check-for-update.bmp", 24, Magenta},
    {"HelpContents", "help-contents.bmp", 24, Magenta},
    {"Disclaimer", "disclaimer.bmp", 4, Teal},
    {"About", "about.bmp", 24, Magenta},
};

class Glyph : public testing::TestWithParam<TGlyphCase> {};

template <typename Value> Value ReadLittleEndian(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<Value>(bytes.constData() + offset);
}

TEST_P(Glyph, IsA16By16BitmapOfItsColourDepthWithItsTransparentCorner) {
    const TGlyphCase& expected = GetParam();
    const QString path = QStringLiteral(":/glyphs/") + QString::fromLatin1(expected.File);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(ReadLittleEndian<qint32>(bytes, 18), 16); // width
    EXPECT_EQ(ReadLittleEndian<qint32>(bytes, 22), 16); // height, rows stored bottom-up
    EXPECT_EQ(ReadLittleEndian<quint16>(bytes, 28), expected.BitsPerPixel);
    EXPECT_EQ(ReadLittleEndian<quint32>(bytes, 30), 0U); // not compressed
    const quint32 paletteSize = ReadLittleEndian<quint32>(bytes, 46);
    EXPECT_EQ(paletteSize, expected.BitsPerPixel == 24 ? 0U : 1U << expected.BitsPerPixel);

    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(0, 15), expected.Transparent);
    const QImage transparent = TGlyphIconEngine::TransparentImage(path);
    int cleared = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool isKey = image.pixel(x, y) == expected.Transparent;
            EXPECT_EQ(qAlpha(transparent.pixel(x, y)) == 0, isKey) << x << "," << y;
            cleared += isKey ? 1 : 0;
        }
    }
    EXPECT_GT(cleared, 0);
    EXPECT_LT(cleared, 256) << "the glyph shows nothing";
}

INSTANTIATE_TEST_SUITE_P(Files, Glyph, testing::ValuesIn(GlyphCases), CaseName<TGlyphCase>);

} // namespace
} // namespace velmora
