// SPDX-License-Identifier: MIT
#include "TFrameExtentsWatcher.h"

#include "X11FrameExtents.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace velmora {

namespace {

constexpr char FrameExtentsName[] = "_NET_FRAME_EXTENTS";

xcb_atom_t InternFrameExtents(xcb_connection_t* connection) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(FrameExtentsName)),
                        FrameExtentsName),
        nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply) {
        atom = reply->atom;
    }
    std::free(reply);
    return atom;
}

} // namespace

TFrameExtentsWatcher::TFrameExtentsWatcher(xcb_connection_t* connection, QWidget& window,
                                           std::function<void(const QMargins&)> stated)
    : QObject(&window), m_connection(connection),
      m_window(static_cast<xcb_window_t>(window.winId())),
      m_frameExtents(InternFrameExtents(connection)), m_stated(std::move(stated)) {
    // Qt asks for the property changes of its windows, so the window manager's setting of the
    // property reaches this filter as an event, whenever it comes.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TFrameExtentsWatcher::~TFrameExtentsWatcher() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TFrameExtentsWatcher::nativeEventFilter(const QByteArray& eventType, void* message,
                                             qintptr* /*result*/) {
    if (m_seen || eventType != "xcb_generic_event_t" || m_frameExtents == XCB_ATOM_NONE) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event another client sent; a property change is one either way.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window != m_window || change->atom != m_frameExtents ||
        change->state != XCB_PROPERTY_NEW_VALUE) {
        return false;
    }
    m_seen = true;
    // Qt has yet to handle the event itself; the window is moved only after that, from the
    // event loop.
    QMetaObject::invokeMethod(this, &TFrameExtentsWatcher::report, Qt::QueuedConnection);
    return false;
}

void TFrameExtentsWatcher::report() {
    if (const auto extents =
            QueryFrameExtents(m_connection, m_window, std::chrono::milliseconds(0))) {
        m_stated(QMargins(static_cast<int>(extents->Left), static_cast<int>(extents->Top),
                          static_cast<int>(extents->Right), static_cast<int>(extents->Bottom)));
    }
    deleteLater();
}

} // namespace velmora
