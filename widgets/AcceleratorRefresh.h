// SPDX-License-Identifier: MIT
#pragma once

class QMenu;
class QWidget;

namespace velmora {

/// Gives the entries of one menu level (a menu bar or a menu) accelerators of their own, by
/// the rule of UniqueAccelerators.
void MakeAcceleratorsUnique(QWidget& level);

/// Does so now and again every time `menu` drops down.
void KeepAcceleratorsUnique(QMenu& menu);

} // namespace velmora
