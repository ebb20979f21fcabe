// SPDX-License-Identifier: MIT
#pragma once

class QObject;

namespace velmora {

/// The main window's commands as its menus and toolbar call them. Each handler receives the
/// menu entry, button or other component that fired it as `sender`; several surfaces share
/// one handler, and GoOnline tells its callers apart by the sender.
class TCommandTarget {
public:
    virtual void btnResetClick(QObject* sender) = 0;
    virtual void GoOnline(QObject* sender) = 0;
    virtual void mnuHelpContentsClick(QObject* sender) = 0;
    virtual void mnuFileExitClick(QObject* sender) = 0;
    virtual void ShowAbout(QObject* sender) = 0;
    virtual void ShowDisclaimer(QObject* sender) = 0;

protected:
    TCommandTarget() = default;
    TCommandTarget(const TCommandTarget&) = default;
    TCommandTarget& operator=(const TCommandTarget&) = default;
    ~TCommandTarget() = default;
};

/// One of the handlers above.
using TCommandHandler = void (TCommandTarget::*)(QObject* sender);

} // namespace velmora
