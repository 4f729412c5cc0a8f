// Asks a window to close, as a window manager does when the player closes it (Alt+F4 or the title bar's button).
// usage: close_window WINDOW_ID
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int count, char** arguments) {
    if (count != 2) {
        std::fputs("usage: close_window WINDOW_ID\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("close_window: no display\n", stderr);
        return 1;
    }
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = std::strtoul(arguments[1], nullptr, 0);
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    const bool isSent = XSendEvent(display, request.xclient.window, False, NoEventMask, &request) != 0;
    XCloseDisplay(display);
    return isSent ? 0 : 1;
}
