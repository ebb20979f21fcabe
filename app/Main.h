// SPDX-License-Identifier: MIT
#pragma once

#include "TCommandTarget.h"
#include "TLinkTable.h"
#include "TValuesLifecycle.h"
#include "core/DebtRow.h"
#include "core/RegionalSettings.h"
#include "storage/TFileSystem.h"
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
class TMainStatusBar;
class TOvcNotebook;
class TOvcURL;
class TPlatformServices;
class TPromotionPage;

/// The main window: builds the client area, runs the start-up sequence, recalculates when
/// an entry field is left and recovers from impossible calculations. Its values file's load
/// and saves are its TValuesLifecycle's.
class TfrmMain : public QMainWindow, public TCommandTarget, private TValuesWindow {
    Q_OBJECT

public:
    /// The values file is read and written through `files`; the first form uses the system's.
    explicit TfrmMain(TPlatformServices& services, QWidget* parent = nullptr);
    TfrmMain(TPlatformServices& services, TFileSystem& files, QWidget* parent = nullptr);
    /// The values file's lifecycle is `values`, made before the window so that a request to
    /// end can reach it while the window is still being created.
    TfrmMain(TPlatformServices& services, TValuesLifecycle& values, QWidget* parent = nullptr);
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

    /// Centres `form` over this window, keeping its left and top edges at 0 or more.
    void CenterForm(QWidget& form);

    /// Opens the promoted product's site, marked as coming from its screenshot.
    void imgScreenShotClick(QObject* sender);

    /// The system or the desktop session ends the program (TValuesLifecycle::endUnattended).
    /// Ending the event loops is the caller's: the window does not stop the application it
    /// runs in.
    void EndSession() { m_values.endUnattended(); }

    /// The session manager asks for the data to be saved (TValuesLifecycle::saveForSession).
    bool SaveForSession() { return m_values.saveForSession(); }

    bool hasClosed() const { return m_values.hasClosed(); }
    int exitStatus() const { return m_values.exitStatus(); }

    const TDebts& debts() const { return Debts; }
    bool hasRunBefore() const { return m_values.hasRunBefore(); }
    QString valuesFilePath() const override;
    QString helpFilePath() const { return m_helpFile; }
    QString referralSuffix() const { return ReferralSuffix; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TfrmMain(TPlatformServices& services, std::unique_ptr<TValuesLifecycle> ownValues,
             TValuesLifecycle* values, QWidget* parent);
    void buildClientArea();
    void setUpFrame();
    void FormCreate();
    void SetupTaskbarButton();
    void SetupGlassFrame();
    void FormActivate();
    void ApplicationActivate();
    void InstallApplicationHandlers();
    void ZeroDebtRows();
    void ClearAfterMathError();
    void Tell(const QString& title, const QString& text, TMessageBox::Icon icon);
    QWidget* BoxOwner() const;
    void ReadRegionalSettings();
    TDialogContext DialogContext();
    std::string decimalSeparator() const override;
    void collectTypedRows() override;
    void quitHelp() override;
    void showBox(const QString& title, const QString& text, TMessageBox::Icon icon) override;
    template <typename Dialog> void ShowDialog(Dialog*& reference);

    TPlatformServices& m_services;
    std::unique_ptr<TValuesLifecycle> m_ownValues;
    TValuesLifecycle& m_values;
    TRegionalSettings m_regionalSettings;
    std::unique_ptr<TCommandMenus> m_menus;
    TMainStatusBar* m_statusBar = nullptr;
    THTMLHint* HTMLHint1 = nullptr;                // every tooltip of the program
    TApplicationHint* m_applicationHint = nullptr; // from start-up step 11 on
    TDebtEntryPage* m_page = nullptr;
    QFrame* m_toolbarPanel = nullptr;
    TPromotionPage* m_promotionPage = nullptr;
    TOvcNotebook* m_notebook = nullptr;
    TLinkTable m_links;
    QString m_helpFile;
    bool m_activatedOnce = false;

    TDebts Debts{};
    QString AppDataFolder;
    QString AppSubfolder;
    QString ProgramFolder; // with its trailing separator
    QString ReferralPrefix;
    QString ReferralSuffix;
    TOvcURL* UrlOnline = nullptr; // hidden; every link of the window is opened through it
};

} // namespace velmora
