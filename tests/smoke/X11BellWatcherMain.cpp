// SPDX-License-Identifier: MIT
// x11_bell_watcher: reports each ring of the X display's bell, whoever rang it, as one line
// "bell" on standard output, after a first line "ready" once it listens. It runs until it is
// ended. A display without the keyboard extension, or none at all, is one line on standard
// error and exit status 1.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <cstdio>
#include <memory>

namespace {

struct TCloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

} // namespace

int main() {
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    int error = 0;
    int eventBase = 0;
    const std::unique_ptr<Display, TCloseDisplay> display(
        XkbOpenDisplay(nullptr, &eventBase, nullptr, &major, &minor, &error));
    if (!display) {
        std::fprintf(stderr, "x11_bell_watcher: no X display with the keyboard extension\n");
        return 1;
    }
    if (!XkbSelectEvents(display.get(), XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask)) {
        std::fprintf(stderr, "x11_bell_watcher: the display sends no bell events\n");
        return 1;
    }
    // A round trip, so the server has the selection before anyone is told it listens.
    XSync(display.get(), False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        XkbEvent event;
        XNextEvent(display.get(), &event.core);
        if (event.type == eventBase && event.any.xkb_type == XkbBellNotify) {
            std::printf("bell\n");
            std::fflush(stdout);
        }
    }
}
