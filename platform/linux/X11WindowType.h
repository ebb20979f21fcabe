// SPDX-License-Identifier: MIT
#pragma once

#include <xcb/xcb.h>

namespace velmora {

/// Announces `window`, not yet mapped, to the window manager as a window of the normal kind
/// (_NET_WM_WINDOW_TYPE_NORMAL alone), whatever kind it was announced as before. Its
/// WM_TRANSIENT_FOR, if any, still keeps it above the window it belongs to.
void AnnounceAsNormalWindow(xcb_connection_t* connection, xcb_window_t window);

/// Tells the window manager, through the Motif hints, that `window` has a fixed dialog frame:
/// a border and a title, no window menu, no resize handles, no minimise, maximise or close
/// button, and may only be moved. Replaces the hints Qt wrote from the window flags, which
/// leave the functions unset (all of them allowed) for a window that asks for no button.
void AnnounceFixedDialogFrame(xcb_connection_t* connection, xcb_window_t window);

} // namespace velmora
