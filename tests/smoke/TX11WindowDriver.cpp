// SPDX-License-Identifier: MIT
#include "TX11WindowDriver.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <stdexcept>

namespace velmora {

namespace {

using TClock = std::chrono::steady_clock;

// The program's windows come and go while we look at them; a request about a window that
// has just been destroyed fails with BadWindow, which must not end the driver the way
// Xlib's default handler would. Such a read simply finds nothing.
int IgnoreXError(Display* /*display*/, XErrorEvent* /*error*/) {
    // Xlib ignores the value. What counts is that the handler returns, so that the failed call can
    // report its failure to its caller.
    return 0;
}

std::string Latin1ToUtf8(const std::string& latin1) {
    std::string utf8;
    for (const char c : latin1) {
        // Taken as unsigned, since a plain char may be negative and would pass the test for ASCII.
        // The byte 0xE9 becomes 0xC3 0xA9: its top two bits go into the first byte, the lower six
        // into the second.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | (byte >> 6));
            utf8 += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return utf8;
}

bool Overlaps(const TTopLevelWindow& window, const XRectangle& area) {
    // Edges that only touch do not overlap: a window at X 10 with Width 100 ends before 110, so an
    // area starting at x 110 misses it.
    return area.x < window.X + window.Width && window.X < area.x + area.width &&
           area.y < window.Y + window.Height && window.Y < area.y + area.height;
}

} // namespace

TX11WindowDriver::TX11WindowDriver() {
    m_display = XOpenDisplay(nullptr);
    if (m_display == nullptr) {
        const char* name = std::getenv("DISPLAY");
        throw std::runtime_error(std::string("cannot open X display '") +
                                 (name != nullptr ? name : "") + "'");
    }
    // The handler holds for the whole process, not just for this display.
    XSetErrorHandler(IgnoreXError);
    int damageErrorBase = 0;
    int major = 1;
    int minor = 1;
    // The version has to be negotiated before other DAMAGE requests are allowed. The event base is
    // chosen by the server and is needed in handle() to recognise damage events.
    if (!XDamageQueryExtension(m_display, &m_damageEventBase, &damageErrorBase) ||
        !XDamageQueryVersion(m_display, &major, &minor)) {
        // Closed by hand, because the destructor does not run when the constructor throws.
        XCloseDisplay(m_display);
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    m_root = DefaultRootWindow(m_display);
    m_netWmName = XInternAtom(m_display, "_NET_WM_NAME", False);
    m_wmName = XA_WM_NAME;
    m_wmProtocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
    m_wmDeleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    m_clockProperty = XInternAtom(m_display, "_VELMORA_DRIVER_CLOCK", False);

    // A one-pixel window of our own, never mapped. Its property changes give serverTime() its
    // timestamps.
    m_clockWindow = XCreateSimpleWindow(m_display, m_root, -10, -10, 1, 1, 0, 0, 0);
    XSelectInput(m_display, m_clockWindow, PropertyChangeMask);
    XSelectInput(m_display, m_root, SubstructureNotifyMask);
    // Raw rectangles are reported for each drawing operation, so the damage need not be subtracted
    // before further events arrive. Their coordinates are those of the root window.
    XDamageCreate(m_display, m_root, XDamageReportRawRectangles);
    // Once this returns, the server has processed the selections, so a program started afterwards
    // cannot create a window unnoticed.
    XSync(m_display, False);
}

TX11WindowDriver::~TX11WindowDriver() {
    // Closing the connection also releases the clock window and the damage object on the server.
    XCloseDisplay(m_display);
}

void TX11WindowDriver::pump(TClock::time_point deadline) {
    // Events may already sit in Xlib's queue, where polling the socket would not show them.
    // XPending also sends out buffered requests, so the server can answer while we wait.
    if (XPending(m_display) == 0) {
        // Rounded up, so that 0.4 ms left waits for 1 ms and does not become a zero timeout that
        // makes the caller spin. A deadline already past gives 0, because a negative timeout would
        // block without limit.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now());
        pollfd input{ConnectionNumber(m_display), POLLIN, 0};
        if (::poll(&input, 1, static_cast<int>(std::max<long>(left.count(), 0))) < 0 &&
            errno != EINTR) {
            throw std::runtime_error("poll on the X connection failed");
        }
    }
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        // Times are taken from our steady clock as each event is handled, so they can be compared
        // with the caller's own time points.
        handle(event, TClock::now());
    }
}

std::vector<TTopLevelWindow> TX11WindowDriver::mappedWindows() const {
    std::vector<TTopLevelWindow> mapped;
    for (const Window id : m_mapOrder) {
        // The lookup relies on an id entering m_mapOrder only after track() has put its window
        // into m_windows, and on entries staying there.
        mapped.push_back(*std::ranges::find(m_windows, id, &TTopLevelWindow::Id));
    }
    return mapped;
}

std::optional<TTopLevelWindow>
TX11WindowDriver::visibleWindowTitled(const std::string& title) const {
    for (const TTopLevelWindow& window : mappedWindows()) {
        if (window.Mapped && !window.OverrideRedirect && window.Title == title) {
            return window;
        }
    }
    return std::nullopt;
}

void TX11WindowDriver::sendDeleteWindow(Window window) {
    Atom* protocols = nullptr;
    int count = 0;
    bool takesPart = false;
    // This also fails for a window that is already gone, which then ends in the same exception as
    // a window without the protocol.
    if (XGetWMProtocols(m_display, window, &protocols, &count) != 0) {
        takesPart = std::find(protocols, protocols + count, m_wmDeleteWindow) != protocols + count;
        XFree(protocols);
    }
    if (!takesPart) {
        throw std::runtime_error("the window does not list WM_DELETE_WINDOW in WM_PROTOCOLS");
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = m_wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(m_wmDeleteWindow);
    event.xclient.data.l[1] = static_cast<long>(serverTime());
    // With an empty event mask the server delivers the message to the client that created the
    // window.
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);
}

TTopLevelWindow* TX11WindowDriver::find(Window window) {
    const auto found = std::ranges::find(m_windows, window, &TTopLevelWindow::Id);
    return found != m_windows.end() ? &*found : nullptr;
}

TTopLevelWindow& TX11WindowDriver::track(Window window, bool overrideRedirect) {
    // A known window is returned unchanged, so create and map events can both come here without
    // adding it twice.
    if (TTopLevelWindow* known = find(window)) {
        return *known;
    }
    TTopLevelWindow& added = m_windows.emplace_back();
    added.Id = window;
    added.OverrideRedirect = overrideRedirect;
    // Selected before the title is read, so no later change of it goes unheard.
    XSelectInput(m_display, window, PropertyChangeMask);
    XWindowAttributes attributes;
    if (XGetWindowAttributes(m_display, window, &attributes) != 0) {
        added.X = attributes.x;
        added.Y = attributes.y;
        // X and Y name the outer corner, so the border counts on both sides: a width of 100 with a
        // border of 2 gives 104. If the window is already gone, the geometry keeps its initial
        // values.
        added.Width = attributes.width + 2 * attributes.border_width;
        added.Height = attributes.height + 2 * attributes.border_width;
    }
    return added;
}

void TX11WindowDriver::handle(const XEvent& event, TClock::time_point now) {
    switch (event.type) {
    case CreateNotify:
        if (event.xcreatewindow.parent == m_root && event.xcreatewindow.window != m_clockWindow) {
            TTopLevelWindow& window =
                track(event.xcreatewindow.window, event.xcreatewindow.override_redirect != 0);
            readTitle(window, now);
        }
        return;
    case MapNotify:
        if (event.xmap.event == m_root && event.xmap.window != m_clockWindow) {
            TTopLevelWindow& window = track(event.xmap.window, event.xmap.override_redirect != 0);
            window.Mapped = true;
            // Only the first mapping counts. A window that is hidden and shown again keeps its
            // time and its place in m_mapOrder.
            if (!window.FirstMapped) {
                window.FirstMapped = now;
                m_mapOrder.push_back(window.Id);
            }
            // Unset when no create event was seen for the window, as when it existed before the
            // driver connected.
            if (!window.TitleSince) {
                readTitle(window, now);
            }
        }
        return;
    case UnmapNotify:
    case DestroyNotify:
        if (TTopLevelWindow* window = find(event.xany.window)) {
            window->Mapped = false;
        }
        return;
    case ConfigureNotify:
        if (TTopLevelWindow* window = find(event.xconfigure.window)) {
            const int border = event.xconfigure.border_width;
            window->X = event.xconfigure.x;
            window->Y = event.xconfigure.y;
            window->Width = event.xconfigure.width + 2 * border;
            window->Height = event.xconfigure.height + 2 * border;
        }
        return;
    case PropertyNotify:
        if (event.xproperty.atom == m_netWmName || event.xproperty.atom == m_wmName) {
            if (TTopLevelWindow* window = find(event.xproperty.window)) {
                readTitle(*window, now);
            }
        }
        return;
    default:
        break;
    }
    // The event number is known only at run time, so it cannot be a case label above.
    if (event.type == m_damageEventBase + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        for (TTopLevelWindow& window : m_windows) {
            // The damage is reported for the root and names no child window, so windows are
            // matched by position.
            if (window.Mapped && !window.FirstPainted && Overlaps(window, damage.area)) {
                window.FirstPainted = now;
            }
        }
    }
}

void TX11WindowDriver::readTitle(TTopLevelWindow& window, TClock::time_point now) {
    std::optional<std::string> title = property(window.Id, m_netWmName);
    // The fallback applies only when the first property is absent or unreadable; one that is
    // present but empty counts as an empty title.
    if (!title) {
        title = property(window.Id, m_wmName);
    }
    const std::string current = title.value_or(std::string());
    // Setting the same title again keeps the old time. The first read sets TitleSince even for an
    // empty title, so "no title" also has a start.
    if (!window.TitleSince || current != window.Title) {
        window.Title = current;
        window.TitleSince = now;
    }
}

std::optional<std::string> TX11WindowDriver::property(Window window, Atom name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Counted in units of 32 bits, so at most 16384 bytes are read and a longer text is cut off.
    constexpr long MaxLongs = 4096;
    if (XGetWindowProperty(m_display, window, name, 0, MaxLongs, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) != Success) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    // A missing property still returns Success, but with type None. Text comes in 8-bit units; of
    // these, STRING is Latin-1 and is converted, while other types are taken byte for byte.
    if (type != None && format == 8) {
        text = std::string(reinterpret_cast<const char*>(data), count);
        if (type == XA_STRING) {
            text = Latin1ToUtf8(*text);
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return text;
}

Time TX11WindowDriver::serverTime() {
    // A window manager stamps the message with the time of the click on its close button; an
    // empty append to a property of our own is answered with the server's current time.
    const unsigned char nothing = 0;
    XChangeProperty(m_display, m_clockWindow, m_clockProperty, XA_STRING, 8, PropModeAppend,
                    &nothing, 0);
    // Waits until the server has handled the append, so its PropertyNotify is already in the queue
    // when it is looked for. Other events stay queued for pump().
    XSync(m_display, False);
    XEvent event;
    if (XCheckTypedWindowEvent(m_display, m_clockWindow, PropertyNotify, &event)) {
        return event.xproperty.time;
    }
    // Reached only if no such event arrived; CurrentTime is the protocol's value for "no
    // timestamp".
    return CurrentTime;
}

} // namespace velmora
