// SPDX-License-Identifier: MIT
#pragma once

#include "app/Main.h"

#include <QObject>
#include <QString>
#include <vector>

namespace velmora {

/// The main window with its command handlers recorded instead of run, so a test can see
/// which handler each menu entry and button calls and with which sender.
class TRecordingMain : public TfrmMain {
public:
    struct TCall {
        QString Handler;
        QObject* Sender;
    };

    using TfrmMain::TfrmMain;

    void btnResetClick(QObject* sender) override { record("btnResetClick", sender); }
    void GoOnline(QObject* sender) override { record("GoOnline", sender); }
    void mnuHelpContentsClick(QObject* sender) override { record("mnuHelpContentsClick", sender); }
    void mnuFileExitClick(QObject* sender) override { record("mnuFileExitClick", sender); }
    void ShowAbout(QObject* sender) override { record("ShowAbout", sender); }
    void ShowDisclaimer(QObject* sender) override { record("ShowDisclaimer", sender); }

    std::vector<TCall> Calls;

private:
    void record(const char* handler, QObject* sender) {
        Calls.push_back({QString::fromLatin1(handler), sender});
    }
};

} // namespace velmora
