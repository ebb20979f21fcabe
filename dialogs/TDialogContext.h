// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velmora {

class TPlatformServices;

/// What the dialogs need of the main window, handed to them when they are made.
struct TDialogContext {
    TPlatformServices& Services;
    QString ReferralSuffix;     // appended to the company site's address
    QString ProgramFolder;      // the program file's folder, with its trailing separator
    QString CompanySiteAddress; // the maker's home site, ending in "/"
    QString CompanySiteName;    // the same address as a person reads it
    std::function<void(QWidget& form)> CenterForm; // places a new dialog over the main window
};

} // namespace velmora
