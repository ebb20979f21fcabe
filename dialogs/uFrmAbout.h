// SPDX-License-Identifier: MIT
#pragma once

#include "TDialogContext.h"

#include <QDialog>

class QPushButton;

namespace velmora {

class TImage;
class TOvcURL;

/// The About dialog: the program's title, version and legal lines, links to the maker's
/// site, and the licence text.
class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(TDialogContext context, QWidget* parent = nullptr);
    ~TfrmAbout() override;

    void FormCreate(QObject* sender);
    /// Sets the caption and the labels' texts, at every show.
    void FormShow(QObject* sender);
    /// Opens the company site through urlAboutOnline; the dialog stays open.
    void GoOnlineAbout(QObject* sender);
    void imgLogoMouseMove(QObject* sender);
    void imgAboutIconMouseMove(QObject* sender);
    /// Opens License.txt of the program folder with the desktop's handler for files.
    void btnShowLicenseClick(QObject* sender);
    void btnCloseClick(QObject* sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();

    TDialogContext m_context;
    TImage* imgLogo = nullptr;
    TImage* imgAboutIcon = nullptr;
    TOvcURL* urlHome = nullptr;
    TOvcURL* urlAboutOnline = nullptr;
};

/// The About dialog being shown; null when none is.
extern TfrmAbout* frmAbout;

} // namespace velmora
