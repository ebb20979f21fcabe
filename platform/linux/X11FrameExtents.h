// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

namespace velmora {

/// The frame a window manager draws around a window, in pixels on each side.
struct TX11FrameExtents {
    std::uint32_t Left = 0;
    std::uint32_t Right = 0;
    std::uint32_t Top = 0;
    std::uint32_t Bottom = 0;
};

/// The frame extents the running window manager gives `window`: those it has already set,
/// or, for a window not mapped yet, its estimate asked for with _NET_REQUEST_FRAME_EXTENTS
/// and waited for at most `wait`. Nothing when no window manager that speaks the extended
/// hints runs, or it does not answer in time.
std::optional<TX11FrameExtents> QueryFrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                                  std::chrono::milliseconds wait);

} // namespace velmora
