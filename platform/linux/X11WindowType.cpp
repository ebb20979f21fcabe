// SPDX-License-Identifier: MIT
#include "X11WindowType.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace velmora {

namespace {

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name) {
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

} // namespace

void AnnounceAsNormalWindow(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t type = InternAtom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t normal = InternAtom(connection, "_NET_WM_WINDOW_TYPE_NORMAL");
    if (type == XCB_ATOM_NONE || normal == XCB_ATOM_NONE) {
        return;
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, type, XCB_ATOM_ATOM, 32, 1,
                        &normal);
    xcb_flush(connection);
}

} // namespace velmora
