// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <functional>
#include <xcb/xcb.h>

class QWidget;

namespace velmora {

/// Waits for the window manager to set _NET_FRAME_EXTENTS on a top-level window, then passes
/// the frame to a callback once, from the event loop, and deletes itself. A child of the
/// window: it never outlives it.
class TFrameExtentsWatcher : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    TFrameExtentsWatcher(xcb_connection_t* connection, QWidget& window,
                         std::function<void(const QMargins&)> stated);
    ~TFrameExtentsWatcher() override;
    TFrameExtentsWatcher(const TFrameExtentsWatcher&) = delete;
    TFrameExtentsWatcher& operator=(const TFrameExtentsWatcher&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void report();

    xcb_connection_t* m_connection;
    xcb_window_t m_window;
    xcb_atom_t m_frameExtents = XCB_ATOM_NONE;
    std::function<void(const QMargins&)> m_stated;
    bool m_seen = false;
};

} // namespace velmora
