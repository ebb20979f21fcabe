// SPDX-License-Identifier: MIT
#include "X11WindowType.h"

#include <array>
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

// The Motif window manager hints (Motif's MwmUtil.h): which of the next two words count, the
// functions allowed, the decorations drawn, the input mode and the status.
constexpr std::uint32_t MwmHintsFunctions = 1U << 0U;
constexpr std::uint32_t MwmHintsDecorations = 1U << 1U;
constexpr std::uint32_t MwmFunctionMove = 1U << 2U;
constexpr std::uint32_t MwmDecorationBorder = 1U << 1U;
constexpr std::uint32_t MwmDecorationTitle = 1U << 3U;

} // namespace

void AnnounceFixedDialogFrame(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t hints = InternAtom(connection, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) {
        return;
    }
    const std::array<std::uint32_t, 5> fixedDialog{MwmHintsFunctions | MwmHintsDecorations,
                                                   MwmFunctionMove,
                                                   MwmDecorationBorder | MwmDecorationTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, hints, hints, 32,
                        static_cast<std::uint32_t>(fixedDialog.size()), fixedDialog.data());
    xcb_flush(connection);
}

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
