// SPDX-License-Identifier: MIT
#include "Main.h"

#include "AppTexts.h"
#include "DialogPlacement.h"
#include "Fonts.h"
#include "PromotionTexts.h"
#include "TCommandMenus.h"
#include "TDebtEntryPage.h"
#include "TMainStatusBar.h"
#include "TPromotionPage.h"
#include "ToolbarButtons.h"
#include "WindowPlacement.h"
#include "app/LinkConfiguration.h"
#include "core/Calculation.h"
#include "core/MathError.h"
#include "core/ResultText.h"
#include "dialogs/uFrmAbout.h"
#include "dialogs/uFrmDisclaim.h"
#include "platform/PlatformServices.h"
#include "platform/ValuesFilePath.h"
#include "platform/WindowSystem.h"
#include "widgets/ExceptionHandling.h"
#include "widgets/TMessageBox.h"
#include "widgets/hints/TApplicationHint.h"
#include "widgets/hints/THTMLHint.h"
#include "widgets/labels/TOvcURL.h"
#include "widgets/notebook/TNotebookTabBar.h"
#include "widgets/notebook/TOvcNotebook.h"
#include "widgets/status/TabfStatusBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace velmora {

namespace {

constexpr int ClientWidth = 658;
constexpr int ClientHeight = 414;
constexpr int ToolbarHeight = 32;
constexpr int StatusBarHeight = 19;
/// The smallest outer size the window may be given, frame, title bar and menu bar included.
constexpr QSize MinimumTrackingSize(664, 464);
/// The strip at the bottom of the client area that a glass frame takes: the status bar and
/// the 5 pixels above it.
constexpr QMargins GlassMargins(0, 0, 0, 24);

/// Paints `widget`'s background in `colour`.
void SetBackgroundColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

bool IsPartOf(const QObject* object, const QObject* window) {
    for (; object != nullptr; object = object->parent()) {
        if (object == window) {
            return true;
        }
    }
    return false;
}

} // namespace

TfrmMain::TfrmMain(TPlatformServices& services, QWidget* parent)
    : TfrmMain(services, std::make_unique<TValuesLifecycle>(), nullptr, parent) {}

TfrmMain::TfrmMain(TPlatformServices& services, TFileSystem& files, QWidget* parent)
    : TfrmMain(services, std::make_unique<TValuesLifecycle>(files), nullptr, parent) {}

TfrmMain::TfrmMain(TPlatformServices& services, TValuesLifecycle& values, QWidget* parent)
    : TfrmMain(services, nullptr, &values, parent) {}

TfrmMain::TfrmMain(TPlatformServices& services, std::unique_ptr<TValuesLifecycle> ownValues,
                   TValuesLifecycle* values, QWidget* parent)
    : QMainWindow(parent), m_services(services), m_ownValues(std::move(ownValues)),
      m_values(values != nullptr ? *values : *m_ownValues) {
    m_values.attach(*this, *this, Debts);
    setObjectName(QStringLiteral("frmMain"));
    buildClientArea();
    setUpFrame();
    // Placed before the creation handler runs, so that the first-run help window can be put
    // beside the main window and the main window appears where it stays.
    CentreOnPointerScreen(*this, m_services.WindowSystem());
    m_services.Help().SetCallerWindow(this, m_services.WindowSystem());
    FormCreate();
}

TfrmMain::~TfrmMain() {
    // FormDestroy: nothing may reach a window that is going away.
    SetApplicationExceptionHandler(nullptr);
    m_values.detach(*this);
}

void TfrmMain::buildClientArea() {
    setFont(WindowFont(TFontRole::Window));

    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);

    m_toolbarPanel = new QFrame(client);
    m_toolbarPanel->setObjectName(QStringLiteral("pnlTop"));
    m_toolbarPanel->setGeometry(0, 0, ClientWidth, ToolbarHeight);
    m_toolbarPanel->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    AddToolbarButtons(*m_toolbarPanel, *this);

    UrlOnline = new TOvcURL(m_services, m_toolbarPanel);
    UrlOnline->setObjectName(QStringLiteral("UrlOnline"));
    UrlOnline->setURL(QStringLiteral("mailto:") + SuggestionsMailbox());
    UrlOnline->setVisible(false);

    m_notebook = new TOvcNotebook(client);
    m_notebook->setObjectName(QStringLiteral("nbkMain"));
    m_notebook->setGeometry(0, ToolbarHeight, ClientWidth,
                            ClientHeight - ToolbarHeight - StatusBarHeight);
    m_notebook->setFont(WindowFont(TFontRole::Page));
    // The notebook is no tab stop: Tab cycles through the thirty entry fields only.
    m_notebook->setFocusPolicy(Qt::NoFocus);
    m_notebook->tabBar()->setFocusPolicy(Qt::NoFocus);

    m_page = new TDebtEntryPage();
    m_notebook->addTab(m_page, QStringLiteral(" Weighted Velmora "));
    m_promotionPage = new TPromotionPage(m_services);
    m_notebook->addTab(m_promotionPage, PromotionTabCaption());
    m_notebook->tabBar()->setAccessibleTabName(1, QStringLiteral("Promotion"));
    m_notebook->notebookTabBar()->setActiveCaption(WindowFont(TFontRole::ActiveTab), Qt::blue);

    m_statusBar = &TMainStatusBar::Create(*client, [this](QObject* sender) { GoOnline(sender); });
    m_statusBar->bar().setGeometry(0, ClientHeight - StatusBarHeight, ClientWidth, StatusBarHeight);
    HTMLHint1 = new THTMLHint(WindowFont(TFontRole::Tooltip), this);
    HTMLHint1->setObjectName(QStringLiteral("HTMLHint1"));

    m_menus = std::make_unique<TCommandMenus>(*this, *this);
    for (QWidget* control :
         std::initializer_list<QWidget*>{this, m_toolbarPanel, m_page->entryPanel()}) {
        m_menus->assignPopupMenu(*control);
    }

    connect(m_page, &TDebtEntryPage::fieldExited, this,
            [this] { GuardedFocusChange(this, [this] { Calculate(m_page); }); });
    connect(m_promotionPage, &TPromotionPage::screenShotClicked, this, [this](QObject* sender) {
        Guarded(sender, [this, sender] { imgScreenShotClick(sender); });
    });
}

void TfrmMain::setUpFrame() {
    // A single fixed border: the layout holds the window at the client area's size (plus the
    // menu bar), so its edges cannot be dragged, and a fixed size cannot be maximised.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // System menu, minimise and close only: no maximise box, no help button; on Windows a
    // thin fixed frame rather than a sizing one.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SetBackgroundColour(*this, palette().color(QPalette::Button));
    m_services.WindowSystem().SetMinimumTrackingSize(*this, MinimumTrackingSize);
}

void TfrmMain::FormCreate() {
    // The creation guard: a failing step skips the rest of the start-up, but the window is
    // still shown and usable. Before the handlers are installed the standard error box
    // reports the failure, afterwards AppOnException.
    Guarded(this, [this] {
        SetupTaskbarButton();
        SetupGlassFrame();
        m_services.WindowSystem().CreateVistaAltFix(*this);

        AppDataFolder = m_services.CommonAppDataFolder();
        AppSubfolder = m_services.AppSubfolder();
        ProgramFolder = m_services.ProgramFolder();
        ReferralPrefix = QStringLiteral("?ref=");
        ReferralSuffix = ReferralPrefix + QStringLiteral("KFWW168");
        setWindowTitle(ApplicationTitle());

        ReadRegionalSettings();
        m_page->setBeeper([this] { m_services.Beep(); });
        m_values.load();
        m_page->showRows(Debts);

        InstallApplicationHandlers();
        m_helpFile = ProgramFolder + QStringLiteral("qelvin.chm");
        HTMLHint1->setPauses(TooltipShowPause, TooltipHidePause);
        Calculate(this);

        if (!m_values.hasRunBefore()) {
            // The flag is set even when the help cannot be shown, so the topic is not
            // requested again at every start; the failure is still reported.
            m_values.markRunBefore();
            m_services.Help().ShowContext(m_helpFile, FirstRunHelpContext);
        }
        m_values.markRunBefore();
    });
}

void TfrmMain::SetupTaskbarButton() {
    m_services.WindowSystem().SetupTaskbarButton(*this);
}

void TfrmMain::SetupGlassFrame() {
    TWindowSystem& windowSystem = m_services.WindowSystem();
    if (windowSystem.IsGlassEnabled()) {
        SetBackgroundColour(*m_toolbarPanel, palette().color(QPalette::Button));
        windowSystem.ExtendGlassFrame(*this, GlassMargins);
    } else {
        SetBackgroundColour(*m_toolbarPanel, palette().color(QPalette::Window));
    }
}

void TfrmMain::ReadRegionalSettings() {
    m_regionalSettings = m_services.RegionalSettings();
    m_page->setRegionalSettings(m_regionalSettings);
}

QString TfrmMain::valuesFilePath() const {
    return ValuesFilePath(AppDataFolder, AppSubfolder);
}

std::string TfrmMain::decimalSeparator() const {
    return m_regionalSettings.DecimalSeparator;
}

void TfrmMain::collectTypedRows() {
    m_page->readDescriptions(Debts);
}

void TfrmMain::quitHelp() {
    m_services.Help().QuitAll();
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
    m_applicationHint = new TApplicationHint(this);
    m_applicationHint->setChangeHandler(
        [this] { Guarded(m_applicationHint, [this] { AppOnHint(m_applicationHint); }); });
}

void TfrmMain::AppOnHint(QObject* /*sender*/) {
    m_statusBar->showHint(m_applicationHint->hint());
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
        Tell(QStringLiteral("Information"), UnidentifiedErrorMessage(SupportMailbox()),
             TMessageBox::Icon::Information);
        return;
    }
    // Before the box: a request to end while it is open saves these zeros, never the values
    // that just failed (a file holding them would fail every later start). The fields still
    // show the old table until the recovery below.
    ZeroDebtRows();
    Tell(QStringLiteral("Information"), MathErrorMessage(), TMessageBox::Icon::Information);
    ClearAfterMathError();
}

void TfrmMain::ZeroDebtRows() {
    for (TDebtRow& row : Debts) {
        row.Balance = 0.0;
        row.Rate = 0.0;
    }
}

void TfrmMain::ClearAfterMathError() {
    m_page->setResultTexts(QStringLiteral("0.000"), QStringLiteral("0.00"));
    m_page->clearRows();
    // During start-up, or with another page in front, the field cannot take the focus.
    if (isVisible() && m_notebook->currentWidget() == m_page) {
        m_page->focusFirstDescription();
    }
}

void TfrmMain::mnuHelpContentsClick(QObject* /*sender*/) {
    m_services.Help().ShowContents(m_helpFile);
}

void TfrmMain::mnuFileExitClick(QObject* /*sender*/) {
    close();
}

void TfrmMain::GoOnline(QObject* sender) {
    // Only this window's own commands choose an address: anything else, even an object that
    // carries a command's name, reopens the last one.
    const QString command = IsPartOf(sender, this) ? sender->objectName() : QString();
    if (const std::optional<QString> address = m_links.AddressFor(command, ReferralSuffix)) {
        UrlOnline->setURL(*address);
    }
    UrlOnline->Click();
}

void TfrmMain::imgScreenShotClick(QObject* /*sender*/) {
    // "glink" follows the referral code directly: the site reads it as part of the code.
    UrlOnline->setURL(PromotedSiteAddress() + ReferralSuffix + QStringLiteral("glink"));
    UrlOnline->Click();
}

TDialogContext TfrmMain::DialogContext() {
    return {m_services,           ReferralSuffix,    ProgramFolder,
            CompanySiteAddress(), CompanySiteName(), [this](QWidget& form) { CenterForm(form); }};
}

template <typename Dialog> void TfrmMain::ShowDialog(Dialog*& reference) {
    Guarded(this, [this, &reference] {
        const QRect bounds = frameGeometry();
        // What is waiting to be painted is painted now, not behind the dialog.
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateRequest);
        reference = new Dialog(DialogContext());
        ShowCenteredModally(*reference, *this, bounds, m_services.WindowSystem());
    });
}

void TfrmMain::ShowAbout(QObject* /*sender*/) {
    ShowDialog(frmAbout);
}

void TfrmMain::ShowDisclaimer(QObject* /*sender*/) {
    ShowDialog(frmDisclaim);
}

void TfrmMain::CenterForm(QWidget& form) {
    CentreOver(form, frameGeometry(), TClamp::AtOrigin, m_services.WindowSystem());
}

void TfrmMain::FormActivate() {
    m_page->firstDescription()->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    m_values.saveAtClose();
    event->accept();
}

void TfrmMain::Tell(const QString& title, const QString& text, TMessageBox::Icon icon) {
    m_values.tell(title, text, icon);
}

void TfrmMain::showBox(const QString& title, const QString& text, TMessageBox::Icon icon) {
    TMessageBox::Show(BoxOwner(), title, text, icon);
}

QWidget* TfrmMain::BoxOwner() const {
    // The dialog in front of this window (About, Disclaimer), else this window once it is on
    // the screen; before that none, so the box is centred on the screen. Never a window this
    // one does not own, such as help, which may be closed while the box is open.
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog != nullptr && dialog->windowHandle() != nullptr &&
        dialog->windowHandle()->transientParent() == windowHandle()) {
        return dialog;
    }
    return isVisible() ? const_cast<TfrmMain*>(this) : nullptr;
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
