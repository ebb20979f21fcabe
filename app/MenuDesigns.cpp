// SPDX-License-Identifier: MIT
// The entries of the menu bar and the popup menu. Every menu and entry is fixed here: nothing
// is added, removed, shown, hidden, enabled or disabled later.
#include "TMenuEntryDesign.h"
#include "app/LinkConfiguration.h"

namespace velmora {

namespace {

// Describes the menu bar and the popup menu as trees of plain records; no widget is made here.
// Small helpers fill the records, one function per top-level menu combines them, and
// MainMenuDesign and PopupMenuDesign return the finished lists by value. TCommandMenus walks the
// lists and turns the records into Qt actions: a caption of "-" becomes a separator line, a record
// with children a submenu, and a handler pointer a connection to the command target.
TMenuEntryDesign Separator(const char* name, bool visible = true) {
    return {QStringLiteral("-"), QString::fromLatin1(name), {}, nullptr, visible};
}

// Fills the first four fields and leaves the others to the record's defaults. The texts go through
// fromLatin1, so a caption with characters outside that set would come out garbled.
TMenuEntryDesign Command(const char* caption, const char* name, const char* glyph,
                         TCommandHandler handler) {
    return {QString::fromLatin1(caption), QString::fromLatin1(name), QString::fromLatin1(glyph),
            handler};
}

// The print commands exist but can never be reached.
TMenuEntryDesign Unreachable(const char* caption, const char* name, const char* glyph) {
    // Without a handler addEntries connects nothing, and the two false values make the entry
    // invisible and disabled. Its action still exists under its object name.
    return {QString::fromLatin1(caption),
            QString::fromLatin1(name),
            QString::fromLatin1(glyph),
            nullptr,
            false,
            false};
}

// The children are taken by value and moved into the record. addEntries knows a submenu by its
// non-empty child list, so a menu without children would become a plain entry with no handler.
TMenuEntryDesign Submenu(const char* caption, const char* name, const char* glyph,
                         std::vector<TMenuEntryDesign> children) {
    return {QString::fromLatin1(caption),
            QString::fromLatin1(name),
            QString::fromLatin1(glyph),
            nullptr,
            true,
            true,
            0,
            std::move(children)};
}

std::vector<TMenuEntryDesign> TrialEntries() {
    std::vector<TMenuEntryDesign> entries;
    const QStringList captions = TrialProductCaptions();
    for (qsizetype index = 0; index < captions.size(); ++index) {
        // Names count from 1 and the list from 0: captions[0] becomes mnuTrial1, captions[1]
        // mnuTrial2. Reordering the captions therefore moves the names to other products. The
        // entries share one handler, which tells its callers apart by the sender.
        entries.push_back({captions[index], QStringLiteral("mnuTrial%1").arg(index + 1),
                           QStringLiteral("trial-version.bmp"), &TCommandTarget::GoOnline});
    }
    return entries;
}

// N4 is hidden along with the two print entries after it, so the user sees Reset, the N3 line and
// Exit.
TMenuEntryDesign FileMenu() {
    return Submenu(
        "&File", "File1", "",
        {
            Command("&Reset", "mnuFileReset", "reset.bmp", &TCommandTarget::btnResetClick),
            Separator("N4", false),
            Unreachable("Prin&t Setup...", "mnuFilePrintSetup", "print-setup.bmp"),
            Unreachable("&Print...", "mnuFilePrint", "print.bmp"),
            Separator("N3"),
            Command("E&xit", "mnuFileExit", "exit.bmp", &TCommandTarget::mnuFileExitClick),
        });
}

TMenuEntryDesign OnlineResourcesMenu() {
    const TCommandHandler goOnline = &TCommandTarget::GoOnline;
    // The leading "&" makes the first character of the site name the accelerator. The caption is
    // put together at run time, so the record is filled directly rather than through Command,
    // which takes C strings.
    TMenuEntryDesign home{QStringLiteral("&") + CompanySiteName() + QStringLiteral(" ..."),
                          QStringLiteral("mnuOnlineHome"), QStringLiteral("home.bmp"), goOnline};
    return Submenu(
        "&Online Resources", "Internet1", "",
        {
            std::move(home),
            Separator("N7"),
            Command("&Information About this Program ...", "mnuOnlineApplicationInformation",
                    "program-information.bmp", goOnline),
            Command("&Suggestion Box ...", "mnuOnlineSuggestionBox", "suggestion-box.bmp",
                    goOnline),
            Command("&Online Support ...", "mnuOnlineSupport", "online-support.bmp", goOnline),
            Command("&Free Financial Software ...", "mnuOnlineFreeware", "free-software.bmp",
                    goOnline),
            Command("Read our Financial &BLOG ...", "mnuOnlineBlog", "blog.bmp", goOnline),
            Separator("N2"),
            Submenu("Contact Halvorn Software by &Email", "mnuOnlineContactByEmail",
                    "contact-by-email.bmp",
                    {
                        Command("&Send Suggestions ...", "mnuOnlineMailSuggestions",
                                "mail-suggestions.bmp", goOnline),
                        Command("&Contact Support ...", "mnuOnlineMailSupport", "mail-support.bmp",
                                goOnline),
                    }),
            Separator("N12"),
            Submenu("&Trial Versions of Financial Software", "mnuInternetDownload", "",
                    TrialEntries()),
            Separator("N11"),
            Command("Check for &New Version of this Software ...", "mnuOnlineCheckForUpdate",
                    "check-for-update.bmp", goOnline),
        });
}

TMenuEntryDesign HelpMenu() {
    TMenuEntryDesign contents = Command("&Contents", "Contents1", "help-contents.bmp",
                                        &TCommandTarget::mnuHelpContentsClick);
    // Command has no parameter for a shortcut, so it is set on the finished record before that is
    // moved into the list. To addEntries a value of 0 means no shortcut.
    contents.Shortcut = Qt::Key_F1;
    return Submenu("&Help", "Help1", "",
                   {
                       std::move(contents),
                       Separator("N9"),
                       Command("&Disclaimer ...", "mnuHelpDisclaimer", "disclaimer.bmp",
                               &TCommandTarget::ShowDisclaimer),
                       Command("&About...", "About1", "about.bmp", &TCommandTarget::ShowAbout),
                   });
}

} // namespace

std::vector<TMenuEntryDesign> MainMenuDesign() {
    return {FileMenu(), OnlineResourcesMenu(), HelpMenu()};
}

// Shares its handlers with the menu bar, but its entries become actions of their own and need
// their own names: Reset is mnuPopReset here and mnuFileReset there.
std::vector<TMenuEntryDesign> PopupMenuDesign() {
    return {
        Command("&Reset", "mnuPopReset", "reset.bmp", &TCommandTarget::btnResetClick),
        Separator("N14", false),
        Unreachable("Print Setup...", "mnuPopPrinterSetup", "print-setup.bmp"),
        Unreachable("&Print...", "mnuPopPrint", "print.bmp"),
        Separator("N15"),
        Command("&About...", "mnuPopAbout", "about.bmp", &TCommandTarget::ShowAbout),
        Separator("N1"),
        Command("E&xit", "mnuPopExit", "exit.bmp", &TCommandTarget::mnuFileExitClick),
    };
}

} // namespace velmora
