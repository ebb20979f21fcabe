// SPDX-License-Identifier: MIT
#include "uFrmAbout.h"

#include "AboutTexts.h"
#include "DialogLook.h"
#include "platform/PlatformServices.h"
#include "widgets/ExceptionHandling.h"
#include "widgets/TImage.h"
#include "widgets/hints/Hints.h"
#include "widgets/labels/TOvcURL.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <utility>

namespace velmora {

TfrmAbout* frmAbout = nullptr;

namespace {

constexpr int ClientWidth = 447;
constexpr int ClientHeight = 290;

QLabel* MakeLabel(QWidget* parent, const char* name, QPoint position) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->move(position);
    return label;
}

void SetText(QWidget* dialog, const char* name, const QString& text) {
    auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
    label->setText(text);
    label->adjustSize();
}

} // namespace

TfrmAbout::TfrmAbout(TDialogContext context, QWidget* parent)
    : QDialog(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About ..."));
    SetFixedDialogFrame(*this, ClientWidth, ClientHeight);
    setFont(DialogFont(TDesignFace::Tahoma, 11));
    // Hints show as tooltips only where a control turns them on.
    SetShowHint(*this, false);
    build();
    Guarded(this, [this] { FormCreate(this); });
}

TfrmAbout::~TfrmAbout() {
    // Nothing may reach a dialog that is gone.
    if (frmAbout == this) {
        frmAbout = nullptr;
    }
}

void TfrmAbout::build() {
    auto* graphic = new QFrame(this);
    graphic->setObjectName(QStringLiteral("pnlGraphic"));
    graphic->setGeometry(8, 9, 431, 76);
    // A lowered outer and a raised inner bevel: an etched line around a white field.
    graphic->setFrameStyle(QFrame::Box | QFrame::Sunken);
    graphic->setLineWidth(1);
    graphic->setMidLineWidth(0);
    QPalette white = graphic->palette();
    white.setColor(QPalette::Window, Qt::white);
    graphic->setPalette(white);
    graphic->setAutoFillBackground(true);
    graphic->setAccessibleName(QStringLiteral("Maker's logo"));

    imgLogo = new TImage(graphic);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->move(5, 6);
    imgLogo->setPicture(QPixmap(QStringLiteral(":/dialogs/logo.png")));
    // The logo and the site link are the dialog's only controls that show their hints as
    // tooltips.
    SetHint(*imgLogo, QStringLiteral("Click to visit our web site ..."));
    SetShowHint(*imgLogo, true);
    imgLogo->setAccessibleName(QStringLiteral("Halvorn Software logo"));

    MakeLabel(this, "lblTitle", {56, 116});

    imgAboutIcon = new TImage(this);
    imgAboutIcon->setObjectName(QStringLiteral("imgAboutIcon"));
    imgAboutIcon->move(15, 122);
    imgAboutIcon->setPicture(QPixmap(QStringLiteral(":/icons/velmora-32.png")));
    imgAboutIcon->setAccessibleName(AboutText(ProgramName) + QStringLiteral(" icon"));
    imgAboutIcon->setAccessibleDescription(QStringLiteral("Click to visit our web site"));

    MakeLabel(this, "lblVersion", {56, 132});
    MakeLabel(this, "lblCompileDate", {56, 148});
    MakeLabel(this, "lblCopyright", {13, 196});
    MakeLabel(this, "lblRights", {13, 212});
    QLabel* legal = MakeLabel(this, "Label1", {13, 228});
    legal->resize(328, 13);
    legal->setText(AboutLegalNotice());

    urlHome = new TOvcURL(m_context.Services, this);
    urlHome->setObjectName(QStringLiteral("urlHome"));
    urlHome->setGeometry(13, 257, 151, 16);
    QFont linkFont = DialogFont(TDesignFace::Tahoma, 13);
    linkFont.setUnderline(true);
    urlHome->setFont(linkFont);
    urlHome->setText(m_context.CompanySiteName);
    SetHint(*urlHome, QStringLiteral("Click Here to Visit Our Web Site ..."));
    SetShowHint(*urlHome, true);
    urlHome->setAccessibleName(m_context.CompanySiteName);

    urlAboutOnline = new TOvcURL(m_context.Services, this);
    urlAboutOnline->setObjectName(QStringLiteral("urlAboutOnline"));
    urlAboutOnline->move(297, 94);
    urlAboutOnline->setVisible(false);

    auto* license = new QPushButton(QIcon(QStringLiteral(":/dialogs/button-license.png")),
                                    QStringLiteral("Read &License"), this);
    license->setObjectName(QStringLiteral("btnShowLicense"));
    license->setGeometry(196, 252, 103, 26);
    SetHint(*license, QStringLiteral("Show Software License ..."));
    license->setAccessibleName(QStringLiteral("Read License"));

    auto* close = new QPushButton(QIcon(QStringLiteral(":/dialogs/button-ok.png")),
                                  QStringLiteral("&OK"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setGeometry(357, 252, 80, 26);
    SetHint(*close, QStringLiteral("Close About Window"));
    close->setAccessibleName(QStringLiteral("OK"));
    close->setDefault(true);
    setTabOrder(close, license);
    close->setFocus(Qt::OtherFocusReason);

    for (TImage* image : {imgLogo, imgAboutIcon}) {
        connect(image, &TImage::OnClick, this,
                [this, image] { Guarded(image, [this, image] { GoOnlineAbout(image); }); });
    }
    connect(imgLogo, &TImage::OnMouseMove, this,
            [this] { Guarded(imgLogo, [this] { imgLogoMouseMove(imgLogo); }); });
    connect(imgAboutIcon, &TImage::OnMouseMove, this,
            [this] { Guarded(imgAboutIcon, [this] { imgAboutIconMouseMove(imgAboutIcon); }); });
    connect(urlHome, &TOvcURL::OnClick, this,
            [this] { Guarded(urlHome, [this] { GoOnlineAbout(urlHome); }); });
    connect(license, &QPushButton::clicked, this, [this, license] {
        Guarded(license, [this, license] { btnShowLicenseClick(license); });
    });
    connect(close, &QPushButton::clicked, this,
            [this, close] { Guarded(close, [this, close] { btnCloseClick(close); }); });
}

void TfrmAbout::FormCreate(QObject* /*sender*/) {
    if (m_context.CenterForm) {
        m_context.CenterForm(*this);
    }
}

void TfrmAbout::showEvent(QShowEvent* event) {
    Guarded(this, [this] { FormShow(this); });
    QDialog::showEvent(event);
}

void TfrmAbout::FormShow(QObject* /*sender*/) {
    setWindowTitle(AboutCaption());
    SetText(this, "lblVersion", AboutVersion());
    SetText(this, "lblCompileDate", AboutCompileDate());
    SetText(this, "lblCopyright", AboutCopyright());
    SetText(this, "lblRights", AboutRights());
    SetText(this, "lblTitle", AboutText(ProgramName));
}

void TfrmAbout::GoOnlineAbout(QObject* sender) {
    if (sender == imgAboutIcon || sender == imgLogo || sender == urlHome) {
        urlAboutOnline->setURL(m_context.CompanySiteAddress + m_context.ReferralSuffix);
    }
    urlAboutOnline->Click();
}

void TfrmAbout::imgLogoMouseMove(QObject* /*sender*/) {
    imgLogo->setCursor(Qt::PointingHandCursor);
}

void TfrmAbout::imgAboutIconMouseMove(QObject* /*sender*/) {
    imgAboutIcon->setCursor(Qt::PointingHandCursor);
}

void TfrmAbout::btnShowLicenseClick(QObject* /*sender*/) {
    // A file address, so no part of the folder's name can be read as anything but a path.
    const QString path = m_context.ProgramFolder + QStringLiteral("License.txt");
    m_context.Services.OpenDocument(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded), {});
}

void TfrmAbout::btnCloseClick(QObject* /*sender*/) {
    close();
}

} // namespace velmora
