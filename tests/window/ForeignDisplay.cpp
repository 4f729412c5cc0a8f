// Preloaded into the game by the window's tests: a connection to the display that the game did not make and cannot
// reach, as a library that loads Xlib itself makes one. It opens the display through Xlib's own XOpenDisplay and shows
// a window named "a connection of its own". With FOREIGN_CONNECTION=thread, it waits in its events on a thread of its
// own; with FOREIGN_CONNECTION=frames, the game's own thread makes a round trip on it as it shows each frame, as the
// graphics driver does on its connection.
#include <SDL2/SDL_video.h>
#include <X11/Xlib.h>
#include <cstdlib>
#include <dlfcn.h>
#include <string_view>
#include <thread>

namespace {

void* xlib = nullptr;
Display* display = nullptr;

template <class Function>
Function XlibOwn(const char* name) {
    return reinterpret_cast<Function>(dlsym(xlib, name));
}

bool IsOn(std::string_view user) {
    const char* value = std::getenv("FOREIGN_CONNECTION");
    return value && value == user;
}

void Connect() {
    display = XlibOwn<Display* (*)(const char*)>("XOpenDisplay")(nullptr);
    if (!display)
        return;
    const ::Window window = XlibOwn<decltype(&XCreateSimpleWindow)>("XCreateSimpleWindow")(
        display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
    XlibOwn<decltype(&XStoreName)>("XStoreName")(display, window, "a connection of its own");
    XlibOwn<decltype(&XMapWindow)>("XMapWindow")(display, window);
    XlibOwn<decltype(&XSync)>("XSync")(display, False);
}

void WaitInItsEvents() {
    Connect();
    for (XEvent event; display;)
        XlibOwn<decltype(&XNextEvent)>("XNextEvent")(display, &event);
}

// Xlib takes threads only when told so before anything else is asked of it.
__attribute__((constructor)) void Start() {
    xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!xlib || !IsOn("thread"))
        return;
    XlibOwn<decltype(&XInitThreads)>("XInitThreads")();
    std::thread(&WaitInItsEvents).detach();
}

} // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (xlib && IsOn("frames")) {
        if (!display)
            Connect();
        else
            XlibOwn<decltype(&XSync)>("XSync")(display, False);
    }
    swap(window);
}
