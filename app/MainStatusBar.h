// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace velmora {

class TabfStatusBar;

/// The indexes of the main window's status bar panels.
inline constexpr int WebPanel = 0;  // the company site, as a link
inline constexpr int HintPanel = 1; // the long hint of what the pointer rests on

/// The main window's status bar `statusBar` with its two panels as they are at start-up.
TabfStatusBar* CreateMainStatusBar(QWidget* parent);

} // namespace velmora
