// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace velmora {

/// The narrowest outer width a help window is given beside its caller: enough for the
/// contents tree and a readable page.
inline constexpr int MinimumHelpWidth = 480;

/// The client rectangle of a help window opening for a caller whose outer rectangle is
/// `caller`, within the usable `area` of the caller's screen; `frame` is the frame the window
/// system draws around a window. Beside the caller, on the side with more room, where that
/// side has room for `MinimumHelpWidth`; otherwise over the caller's right part, flush with
/// the area's right edge, leaving at least the caller's left third in view. Never wider or
/// taller than `preferred` (a client size) or the area.
QRect HelpWindowGeometry(const QRect& area, const QRect& caller, const QSize& preferred,
                         const QMargins& frame);

} // namespace velmora
