// SPDX-License-Identifier: MIT
#pragma once

#include "TCommandTarget.h"

#include <QString>
#include <vector>

namespace velmora {

/// One entry of a menu as designed: a command, a submenu or a separator line.
struct TMenuEntryDesign {
    QString Caption;           // "&" marks the accelerator; "-" is a separator line
    QString Name;              // the entry's object name
    QString Glyph;             // file name of its glyph; empty for none
    TCommandHandler Handler{}; // none for submenus, separators and the print entries
    bool Visible = true;
    bool Enabled = true;
    int Shortcut = 0;                         // a Qt::Key, shown right of the caption; 0 for none
    std::vector<TMenuEntryDesign> Children{}; // the entries of a submenu
};

/// The menu bar `MainMenu1`: File, Online Resources and Help.
std::vector<TMenuEntryDesign> MainMenuDesign();

/// The popup menu `mnuPop`.
std::vector<TMenuEntryDesign> PopupMenuDesign();

} // namespace velmora
