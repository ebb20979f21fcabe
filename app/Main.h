// SPDX-License-Identifier: MIT
#pragma once

#include "TCommandTarget.h"
#include "TLinkTable.h"
#include "core/DebtRow.h"
#include "core/RegionalSettings.h"
#include "storage/TFileSystem.h"
#include "storage/TOpenWindowLock.h"
#include "widgets/TMessageBox.h"

#include <QMainWindow>
#include <QString>
#include <exception>
#include <memory>

class QFrame;

namespace velmora {

class TApplicationHint;
class TCommandMenus;
struct TDialogContext;
class TDebtEntryPage;
class THTMLHint;
class TabfStatusBar;
class TOvcNotebook;
class TOvcURL;
class TPlatformServices;
class TPromotionPage;

/// The main window: builds the client area, runs the start-up sequence, recalculates when
/// an entry field is left, recovers from impossible calculations, and saves at close.
class TfrmMain : public QMainWindow, public TCommandTarget {
    Q_OBJECT

public:
    /// The values file is read and written through `files`; the first form uses the system's.
    explicit TfrmMain(TPlatformServices& services, QWidget* parent = nullptr);
    TfrmMain(TPlatformServices& services, TFileSystem& files, QWidget* parent = nullptr);
    ~TfrmMain() override;

    /// Reads the twenty numeric fields into the rows and shows the total and the average.
    void Calculate(QObject* sender);

    /// Clears the table and brings the entry page to the front.
    void btnResetClick(QObject* sender) override;

    /// The application-wide exception handler.
    void AppOnException(QObject* sender, const std::exception_ptr& error);

    void mnuHelpContentsClick(QObject* sender) override;
    void mnuFileExitClick(QObject* sender) override;

    /// Opens the web page or mail link of the command `sender`; a sender outside the link
    /// table reopens the last address.
    void GoOnline(QObject* sender) override;

    /// Show the About and the Disclaimer dialog modally, centred over the window; each
    /// showing is a new dialog, released when it closes.
    void ShowAbout(QObject* sender) override;
    void ShowDisclaimer(QObject* sender) override;

    /// The application hint changed: its long part goes into the status bar's hint panel.
    void AppOnHint(QObject* sender);

    /// The pointer moved over the status bar, `x` and `y` in its coordinates.
    void statusBarMouseMove(QObject* sender, Qt::KeyboardModifiers shift, int x, int y);
    /// A mouse button was released over status bar panel `panel`.
    void statusBarPanelClick(int panel);
    void statusBarResize(QObject* sender);

    /// Centres `form` over this window, keeping its left and top edges at 0 or more.
    void CenterForm(QWidget& form);

    /// Opens the promoted product's site, marked as coming from its screenshot.
    void imgScreenShotClick(QObject* sender);

    /// The system or the desktop session ends the program, and nobody may be there to answer
    /// a box: help closes, the rows are saved, a failure is reported on standard error
    /// instead of in a box, and the window closes, leaving exitStatus(). Ending the event
    /// loops is the caller's: the window does not stop the application it runs in. A second
    /// request changes nothing.
    void EndSession();

    /// The session manager asks for the data to be saved: at a checkpoint, and at a logout
    /// that may still be cancelled. The rows are saved and nothing else happens; no window
    /// opens, a failure is reported on standard error.
    void SaveForSession();

    /// Writes the rows and the first-run flag to the values file. When the file found at
    /// start-up could not be used, it is left as it is and the person is told why instead.
    void SaveValuesAtExit();

    /// Whether the window has closed (and saved): it does so once.
    bool hasClosed() const { return m_closed; }
    /// The exit status after EndSession: 0, or SaveFailedExitStatus when the rows could not
    /// be saved.
    int exitStatus() const { return m_exitStatus; }

    const TDebts& debts() const { return Debts; }
    bool hasRunBefore() const { return HasRunBefore; }
    QString valuesFilePath() const;
    QString helpFilePath() const { return m_helpFile; }
    QString referralSuffix() const { return ReferralSuffix; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TfrmMain(TPlatformServices& services, std::unique_ptr<TFileSystem> systemFiles,
             TFileSystem* files, QWidget* parent);
    void buildClientArea();
    void setUpFrame();
    void FormCreate();
    void SetupTaskbarButton();
    void SetupGlassFrame();
    void FormActivate();
    void FormClose();
    void ApplicationActivate();
    void LoadValues();
    void InstallApplicationHandlers();
    void ZeroDebtRows();
    void ClearAfterMathError();
    bool SaveWithoutBoxes();
    void Tell(const QString& title, const QString& text, TMessageBox::Icon icon);
    QWidget* BoxOwner() const;
    void ReadRegionalSettings();
    void connectStatusBar();
    TDialogContext DialogContext();
    template <typename Dialog> void ShowDialog(Dialog*& reference);

    TPlatformServices& m_services;
    std::unique_ptr<TFileSystem> m_systemFiles;
    TFileSystem& m_files;
    TFileReadStatus m_loadedFile = TFileReadStatus::Missing;
    TUnreadableCause m_unreadableCause = TUnreadableCause::Unknown;
    std::unique_ptr<TOpenWindowLock> m_openWindowLock; // import refuses while it is held
    TRegionalSettings m_regionalSettings;
    std::unique_ptr<TCommandMenus> m_menus;
    TabfStatusBar* statusBar = nullptr;
    THTMLHint* HTMLHint1 = nullptr;                // every tooltip of the program
    TApplicationHint* m_applicationHint = nullptr; // from start-up step 11 on
    TDebtEntryPage* m_page = nullptr;
    QFrame* m_toolbarPanel = nullptr;
    TPromotionPage* m_promotionPage = nullptr;
    TOvcNotebook* m_notebook = nullptr;
    TLinkTable m_links;
    QString m_helpFile;
    bool m_activatedOnce = false;
    bool m_closed = false;     // the close handler has run; it runs, and saves, once
    bool m_unattended = false; // nobody may be there to answer a box: reports go to stderr
    int m_exitStatus = 0;

    TDebts Debts{};
    QString AppDataFolder;
    QString AppSubfolder;
    QString ProgramFolder; // with its trailing separator
    QString ReferralPrefix;
    QString ReferralSuffix;
    bool HasRunBefore = false;    // false until a start-up has offered the first-run help
    TOvcURL* UrlOnline = nullptr; // hidden; every link of the window is opened through it
};

/// The exit status of an unattended end whose save failed, or that kept an unusable file.
constexpr int SaveFailedExitStatus = 1;

/// The main window from the start of its creation until its destruction; null otherwise.
extern TfrmMain* frmMain;

} // namespace velmora
