// Asks a window to close the moment it appears, as a player's click on the close box or a
// desktop's "close all" would: waits for a top-level window of the given title to be mapped
// and sends it WM_DELETE_WINDOW.
//
// usage: zavri_hned <title> <seconds>
// Prints "pripraven" once it listens, so that a script can start the program only then.
// Exits 0 when the request was sent, 1 when no such window appeared in time.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace {

bool MaTitulek(Display *displej, Window okno, const char *titulek)
{
    char *nazev = nullptr;
    if (!XFetchName(displej, okno, &nazev) || !nazev)
        return false;
    const bool shoda = std::strcmp(nazev, titulek) == 0;
    XFree(nazev);
    return shoda;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: zavri_hned <title> <seconds>\n", stderr);
        return 2;
    }
    Display *displej = XOpenDisplay(nullptr);
    if (!displej) {
        std::fputs("zavri_hned: no display\n", stderr);
        return 2;
    }
    const Window koren = DefaultRootWindow(displej);
    // Without a window manager the game's windows are the root's children: their mapping is
    // reported to whoever listens on the root.
    XSelectInput(displej, koren, SubstructureNotifyMask);
    XSync(displej, False);
    std::puts("pripraven");
    std::fflush(stdout);

    const Atom protokoly = XInternAtom(displej, "WM_PROTOCOLS", False);
    const Atom zavrit = XInternAtom(displej, "WM_DELETE_WINDOW", False);
    const auto konec = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    pollfd spojeni{ConnectionNumber(displej), POLLIN, 0};
    while (std::chrono::steady_clock::now() < konec) {
        if (!XPending(displej)) {
            poll(&spojeni, 1, 100);
            continue;
        }
        XEvent udalost;
        XNextEvent(displej, &udalost);
        if (udalost.type != MapNotify || !MaTitulek(displej, udalost.xmap.window, argv[1]))
            continue;
        XEvent zadost{};
        zadost.xclient.type = ClientMessage;
        zadost.xclient.window = udalost.xmap.window;
        zadost.xclient.message_type = protokoly;
        zadost.xclient.format = 32;
        zadost.xclient.data.l[0] = long(zavrit);
        zadost.xclient.data.l[1] = CurrentTime;
        XSendEvent(displej, udalost.xmap.window, False, NoEventMask, &zadost);
        // A client that goes away straight after a flush may take its last requests with it:
        // the server has handled the request only once it has answered a round trip.
        XSync(displej, False);
        XCloseDisplay(displej);
        return 0;
    }
    XCloseDisplay(displej);
    return 1;
}
