// SPDX-License-Identifier: MIT
#include "X11FrameExtents.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

namespace velmora {

namespace {

constexpr xcb_atom_t NoAtom = XCB_ATOM_NONE;
constexpr xcb_atom_t AtomType = XCB_ATOM_ATOM;
constexpr xcb_atom_t CardinalType = XCB_ATOM_CARDINAL;

template <typename Reply> using TReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> TReplyPointer<Reply> Owned(Reply* reply) {
    return TReplyPointer<Reply>(reply, &std::free);
}

struct TAtoms {
    xcb_atom_t Supported = NoAtom;
    xcb_atom_t RequestFrameExtents = NoAtom;
    xcb_atom_t FrameExtents = NoAtom;
};

TAtoms InternAtoms(xcb_connection_t* connection) {
    constexpr std::array<std::string_view, 3> Names = {
        "_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
    std::array<xcb_intern_atom_cookie_t, Names.size()> cookies{};
    // All three requests go out before the first reply is awaited: one round trip.
    for (std::size_t i = 0; i < Names.size(); ++i) {
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(Names[i].size()),
                                     Names[i].data());
    }
    std::array<xcb_atom_t, Names.size()> atoms{};
    for (std::size_t i = 0; i < Names.size(); ++i) {
        const auto reply = Owned(xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : NoAtom;
    }
    return {atoms[0], atoms[1], atoms[2]};
}

bool RootSupports(xcb_connection_t* connection, xcb_window_t root, const TAtoms& atoms) {
    // A window manager lists the extended hints it speaks on the root window. A few hundred
    // atoms are the most any lists; 1024 leaves room.
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atoms.Supported, AtomType, 0, 1024),
        nullptr));
    if (!reply || reply->type != AtomType || reply->format != 32) {
        return false;
    }
    const auto* supported = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const auto count =
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_atom_t);
    return std::find(supported, supported + count, atoms.RequestFrameExtents) != supported + count;
}

std::optional<TX11FrameExtents> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                                 const TAtoms& atoms) {
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atoms.FrameExtents, CardinalType, 0, 4),
        nullptr));
    if (!reply || reply->type != CardinalType || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 4 * 4) {
        return std::nullopt;
    }
    // The property's order is left, right, top, bottom.
    const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return TX11FrameExtents{values[0], values[1], values[2], values[3]};
}

void SendFrameExtentsRequest(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                             const TAtoms& atoms) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = atoms.RequestFrameExtents;
    // The window manager hears requests sent to the root window with these two masks.
    constexpr std::uint32_t Masks =
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_send_event(connection, 0, root, Masks, reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

} // namespace

std::optional<TX11FrameExtents> QueryFrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                                  std::chrono::milliseconds wait) {
    const auto geometry =
        Owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry) {
        return std::nullopt;
    }
    const xcb_window_t root = geometry->root;
    const TAtoms atoms = InternAtoms(connection);
    if (atoms.Supported == NoAtom || atoms.RequestFrameExtents == NoAtom ||
        atoms.FrameExtents == NoAtom) {
        return std::nullopt;
    }
    if (auto known = ReadFrameExtents(connection, window, atoms)) {
        return known;
    }
    if (!RootSupports(connection, root, atoms)) {
        return std::nullopt;
    }
    SendFrameExtentsRequest(connection, root, window, atoms);
    // The window manager answers by setting the property on the window; its answer cannot be
    // awaited as an event without taking events from Qt, so it is looked for every
    // millisecond. A local window manager answers within a few.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (auto answered = ReadFrameExtents(connection, window, atoms)) {
            return answered;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace velmora
