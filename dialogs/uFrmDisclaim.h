// SPDX-License-Identifier: MIT
#pragma once

#include "TDialogContext.h"

#include <QDialog>

namespace velmora {

/// The Disclaimer dialog: a fixed warranty disclaimer and one button that closes it. It
/// frees itself when closed.
class TfrmDisclaim : public QDialog {
    Q_OBJECT

public:
    explicit TfrmDisclaim(TDialogContext context, QWidget* parent = nullptr);
    ~TfrmDisclaim() override;

    void FormCreate(QObject* sender);
    /// Frees the dialog once it has closed.
    void FormClose(QObject* sender);
    void btnCloseClick(QObject* sender);
    /// Clears frmDisclaim when it names this dialog, so it never names one that is gone.
    void FormDestroy(QObject* sender) noexcept;

    /// The disclaimer, byte for byte: one centred paragraph with a bold middle sentence.
    static QString DisclaimerText();

private:
    TDialogContext m_context;
};

/// The Disclaimer dialog being shown; null when none is.
extern TfrmDisclaim* frmDisclaim;

} // namespace velmora
