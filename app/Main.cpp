// SPDX-License-Identifier: MIT
#include "Main.h"

#include "AppTexts.h"
#include "ExceptionHandling.h"
#include "Fonts.h"
#include "LinkConfiguration.h"
#include "TCommandMenus.h"
#include "TDebtEntryPage.h"
#include "ToolbarButtons.h"
#include "core/Calculation.h"
#include "core/MathError.h"
#include "core/NumberText.h"
#include "platform/Folders.h"
#include "platform/PlatformServices.h"
#include "storage/ValuesFile.h"
#include "widgets/TMessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velmora {

TfrmMain* frmMain = nullptr;

namespace {

constexpr int ClientWidth = 658;
constexpr int ClientHeight = 414;
constexpr int ToolbarHeight = 32;
constexpr int StatusBarHeight = 19;

} // namespace

TfrmMain::TfrmMain(TPlatformServices& services, QWidget* parent)
    : QMainWindow(parent), m_services(services) {
    frmMain = this;
    setObjectName(QStringLiteral("frmMain"));
    buildClientArea();
    FormCreate();
}

TfrmMain::~TfrmMain() {
    // FormDestroy: nothing may reach a window that is going away.
    SetApplicationExceptionHandler(nullptr);
    if (frmMain == this) {
        frmMain = nullptr;
    }
}

void TfrmMain::buildClientArea() {
    setFont(WindowFont(TFontRole::Window));

    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto* toolbarPanel = new QFrame(client);
    toolbarPanel->setObjectName(QStringLiteral("pnlTop"));
    toolbarPanel->setGeometry(0, 0, ClientWidth, ToolbarHeight);
    toolbarPanel->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    AddToolbarButtons(*toolbarPanel, *this);

    m_notebook = new QTabWidget(client);
    m_notebook->setObjectName(QStringLiteral("nbkMain"));
    m_notebook->setGeometry(0, ToolbarHeight, ClientWidth,
                            ClientHeight - ToolbarHeight - StatusBarHeight);
    m_notebook->setFont(WindowFont(TFontRole::Page));
    // The notebook is no tab stop: Tab cycles through the thirty entry fields only.
    m_notebook->setFocusPolicy(Qt::NoFocus);
    m_notebook->tabBar()->setFocusPolicy(Qt::NoFocus);

    m_page = new TDebtEntryPage();
    m_notebook->addTab(m_page, QStringLiteral(" Weighted Velmora "));
    auto* promotionPage = new QWidget();
    promotionPage->setObjectName(QStringLiteral("Page2"));
    m_notebook->addTab(promotionPage, QString());
    m_notebook->tabBar()->setTabTextColor(0, Qt::blue);

    auto* statusBar = new QStatusBar(client);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    statusBar->setGeometry(0, ClientHeight - StatusBarHeight, ClientWidth, StatusBarHeight);
    statusBar->setSizeGripEnabled(false);

    m_menus = std::make_unique<TCommandMenus>(*this, *this);
    for (QWidget* control :
         std::initializer_list<QWidget*>{this, toolbarPanel, m_page->entryPanel()}) {
        m_menus->assignPopupMenu(*control);
    }

    connect(m_page, &TDebtEntryPage::fieldExited, this,
            [this] { Guarded(this, [this] { Calculate(m_page); }); });
}

void TfrmMain::FormCreate() {
    // The creation guard: a failing step skips the rest of the start-up, but the window is
    // still shown and usable. Before the handlers are installed the standard error box
    // reports the failure, afterwards AppOnException.
    Guarded(this, [this] {
        AppDataFolder = m_services.CommonAppDataFolder();
        AppSubfolder = velmora::AppSubfolder();
        ProgramFolder = m_services.ProgramFolder();
        ReferralPrefix = QStringLiteral("?ref=");
        ReferralSuffix = ReferralPrefix + QStringLiteral("KFWW168");
        setWindowTitle(ApplicationTitle());

        ReadRegionalSettings();
        m_page->setBeeper([this] { m_services.Beep(); });
        LoadValues();
        m_page->showRows(Debts);

        InstallApplicationHandlers();
        m_helpFile = ProgramFolder + QStringLiteral("qelvin.chm");
        Calculate(this);

        if (!HasRunBefore) {
            m_services.Help().ShowContext(m_helpFile, FirstRunHelpContext);
        }
        HasRunBefore = true;
    });
}

void TfrmMain::ReadRegionalSettings() {
    m_regionalSettings = m_services.RegionalSettings();
    m_page->setRegionalSettings(m_regionalSettings);
}

void TfrmMain::LoadValues() {
    HasRunBefore = LoadValuesFile(valuesFilePath(), m_regionalSettings.DecimalSeparator, Debts);
}

QString TfrmMain::valuesFilePath() const {
    return ValuesFilePath(AppDataFolder, AppSubfolder);
}

void TfrmMain::InstallApplicationHandlers() {
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive) {
                    Guarded(this, [this] { ApplicationActivate(); });
                }
            });
    SetApplicationExceptionHandler([this](QObject* sender, const std::exception_ptr& error) {
        AppOnException(sender, error);
    });
}

void TfrmMain::ApplicationActivate() {
    if (QWidget* active = QApplication::activeWindow()) {
        active->raise();
    }
}

void TfrmMain::Calculate(QObject* /*sender*/) {
    m_page->readNumbers(Debts);
    const TCalculationResult result = CalculateWeightedAverage(Debts);
    m_page->setResultTexts(
        QString::fromStdString(FormatAverageRate(result.Average, m_regionalSettings)),
        QString::fromStdString(FormatTotalBalance(result.Total, m_regionalSettings)));
}

void TfrmMain::btnResetClick(QObject* sender) {
    m_notebook->setCurrentIndex(0);
    m_page->setResultTexts(QStringLiteral("0.000"), QStringLiteral("0.00"));
    m_page->clearRows();
    m_page->firstDescription()->setFocus(Qt::OtherFocusReason);
    Calculate(sender);
}

void TfrmMain::AppOnException(QObject* /*sender*/, const std::exception_ptr& error) {
    if (!IsErrorOfKind<EMathError>(error)) {
        TMessageBox::Show(nullptr, QStringLiteral("Information"),
                          UnidentifiedErrorMessage(SupportMailbox()),
                          TMessageBox::Icon::Information);
        return;
    }
    TMessageBox::Show(nullptr, QStringLiteral("Information"), MathErrorMessage(),
                      TMessageBox::Icon::Information);
    ClearAfterMathError();
}

void TfrmMain::ClearAfterMathError() {
    m_page->setResultTexts(QStringLiteral("0.000"), QStringLiteral("0.00"));
    m_page->clearRows();
    // The rows must match the cleared table: otherwise a close before the next calculation
    // would save the failed values, and a file holding them would fail every later start.
    for (TDebtRow& row : Debts) {
        row.Balance = 0.0;
        row.Rate = 0.0;
    }
    // During start-up, or with another page in front, the field cannot take the focus.
    if (isVisible() && m_notebook->currentWidget() == m_page) {
        m_page->firstDescription()->setFocus(Qt::OtherFocusReason);
    }
}

void TfrmMain::mnuHelpContentsClick(QObject* /*sender*/) {
    m_services.Help().ShowContents(m_helpFile);
}

void TfrmMain::mnuFileExitClick(QObject* /*sender*/) {
    close();
}

void TfrmMain::GoOnline(QObject* /*sender*/) {}

void TfrmMain::ShowAbout(QObject* /*sender*/) {}

void TfrmMain::ShowDisclaimer(QObject* /*sender*/) {}

void TfrmMain::SaveValuesAtExit() {
    m_page->readDescriptions(Debts);
    SaveValuesFile(valuesFilePath(), m_regionalSettings.DecimalSeparator, Debts, HasRunBefore);
}

void TfrmMain::FormActivate() {
    m_page->firstDescription()->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmMain::FormClose() {
    m_services.Help().QuitAll();
    SaveValuesAtExit();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // A save that fails is reported, but the window still closes: a file that can never be
    // written must not keep the person from ending the program.
    Guarded(this, [this] { FormClose(); });
    event->accept();
}

bool TfrmMain::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (!m_activatedOnce) {
            m_activatedOnce = true;
            Guarded(this, [this] { FormActivate(); });
        }
        break;
    case QEvent::LocaleChange:
        Guarded(this, [this] { ReadRegionalSettings(); });
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

} // namespace velmora
