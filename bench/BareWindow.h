// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>

namespace velmora {

/// Fills `window` with the yardstick's widgets: those the main window has at its first
/// frame, of the same kinds and as many, with nothing of the program behind them.
void BuildBareWindow(QMainWindow& window);

} // namespace velmora
