// SPDX-License-Identifier: MIT
#include "uFrmDisclaim.h"

#include "DialogLook.h"
#include "widgets/ExceptionHandling.h"
#include "widgets/hints/Hints.h"
#include "widgets/labels/THTMLabel.h"

#include <QIcon>
#include <QToolButton>
#include <utility>

namespace velmora {

TfrmDisclaim* frmDisclaim = nullptr;

namespace {

constexpr int ClientWidth = 338;
constexpr int ClientHeight = 133;

} // namespace

QString TfrmDisclaim::DisclaimerText() {
    return QStringLiteral(
        "<P align=\"center\">Though effort was made to ensure the accuracy of these "
        "calculations, <b>there is NO WARRANTY,  express or implied, for the accuracy or "
        "applicability of this information to your particular financial question.</b>  "
        "Consult your financial advisor before making any financial decision.</P>");
}

TfrmDisclaim::TfrmDisclaim(TDialogContext context, QWidget* parent)
    : QDialog(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("frmDisclaim"));
    setWindowTitle(QStringLiteral("Disclaimer"));
    SetFixedDialogFrame(*this, ClientWidth, ClientHeight);
    setFont(DialogFont(TDesignFace::Arial, 12));
    // The button's hint goes to the main window's status bar only, never into a tooltip.
    SetShowHint(*this, false);

    auto* text = new THTMLabel(m_context.Services, this);
    text->setObjectName(QStringLiteral("HTMLabel1"));
    text->setGeometry(4, 7, 330, 82);
    text->setHTMLText(DisclaimerText());

    // A speed button: it never takes the keyboard focus, and neither does anything else
    // here, so Alt+O and the mouse close the dialog.
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setGeometry(251, 100, 76, 24);
    close->setFocusPolicy(Qt::NoFocus);
    close->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    close->setIcon(QIcon(QStringLiteral(":/dialogs/button-close.png")));
    close->setText(QStringLiteral(" &OK"));
    close->setFont(DialogFont(TDesignFace::MsSansSerif, 11));
    SetHint(*close, QStringLiteral("Close| Close Disclaimer"));
    close->setAccessibleName(QStringLiteral("OK"));
    close->setAccessibleDescription(QStringLiteral("Close Disclaimer"));

    connect(close, &QToolButton::clicked, this,
            [this, close] { Guarded(close, [this, close] { btnCloseClick(close); }); });
    // Every way the dialog closes ends here, the button, Escape and the window manager.
    connect(this, &QDialog::finished, this, [this] { Guarded(this, [this] { FormClose(this); }); });
    Guarded(this, [this] { FormCreate(this); });
}

TfrmDisclaim::~TfrmDisclaim() {
    FormDestroy(this);
}

void TfrmDisclaim::FormDestroy(QObject* /*sender*/) noexcept {
    if (frmDisclaim == this) {
        frmDisclaim = nullptr;
    }
}

void TfrmDisclaim::FormCreate(QObject* /*sender*/) {
    if (m_context.CenterForm) {
        m_context.CenterForm(*this);
    }
}

void TfrmDisclaim::FormClose(QObject* /*sender*/) {
    deleteLater();
}

void TfrmDisclaim::btnCloseClick(QObject* /*sender*/) {
    close();
}

} // namespace velmora
