// SPDX-License-Identifier: MIT
#pragma once

#include "TCommandTarget.h"

#include <vector>

class QMainWindow;
class QMenu;
class QMenuBar;
class QPoint;
class QWidget;

namespace velmora {

struct TMenuEntryDesign;

/// The main window's menu bar `MainMenu1` and its popup menu `mnuPop`, built from their
/// designs; every entry calls its handler on the command target with itself as sender.
class TCommandMenus {
public:
    TCommandMenus(QMainWindow& window, TCommandTarget& target);

    QMenuBar* menuBar() const { return m_menuBar; }
    QMenu* popupMenu() const { return m_popupMenu; }

    /// A right-click on `control`, or on a child that has no context menu of its own, opens
    /// the popup menu at the pointer.
    void assignPopupMenu(QWidget& control);

    /// Shows the popup menu at `globalPosition` and returns once it has closed.
    void showPopupMenu(const QPoint& globalPosition);

private:
    void addEntries(QWidget& level, const std::vector<TMenuEntryDesign>& entries);

    QMainWindow& m_window;
    TCommandTarget& m_target;
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_popupMenu = nullptr;
};

} // namespace velmora
