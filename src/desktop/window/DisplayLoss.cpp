#include "desktop/window/DisplayLoss.h"

#include <X11/Xlib.h>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <poll.h>
#include <string_view>
#include <unistd.h>

namespace desktop {
namespace {

std::atomic<bool> isDisplayLost = false;
std::atomic<bool> isProgressAtStake = false;
std::atomic<int> connections[4] = {-1, -1, -1, -1}; // the sockets of the displays opened, SDL's two among them

// With nothing left to save, the process ends where it stands: once the connection is broken, Xlib and the graphics
// driver may wait for ever for replies that will never come, and the exit handlers would free what the frames below
// still use. The profile is closed by then, and its lock goes with the process. Safe in a signal handler.
[[noreturn]] void EndOnTheSpot(bool isSaid) {
    constexpr std::string_view LINE = "flightless: the connection to the display broke, so the game has ended\n";
    if (!isSaid)
        static_cast<void>(write(STDERR_FILENO, LINE.data(), LINE.size()));
    _exit(EXIT_FAILURE);
}

// Xlib's own handler of a broken connection ends the process there and then, deep inside a tick, and the exit handlers
// then free the world under the frames that still use it. In play, returning hands the end to the exit handler of the
// display, which is ours on every display (XOpenDisplay below). With nothing at stake the process ends here: a
// connection that breaks while XOpenDisplay is still making it has no exit handler of ours yet, and would get Xlib's.
int OnIoError(Display*) {
    if (!isProgressAtStake)
        EndOnTheSpot(isDisplayLost.exchange(true));
    return 0;
}

// Xlib calls it once for each display whose connection breaks, and afterwards makes every call on that display return
// at once with nothing.
void NoteDisplayLoss(Display*, void*) {
    const bool wasLost = isDisplayLost.exchange(true);
    if (!isProgressAtStake)
        EndOnTheSpot(wasLost);
}

bool HasTheServerHungUp() {
    for (const std::atomic<int>& connection : connections) {
        pollfd socket{.fd = connection, .events = POLLIN | POLLRDHUP, .revents = 0};
        if (socket.fd >= 0 && poll(&socket, 1, 0) == 1 && (socket.revents & (POLLHUP | POLLRDHUP | POLLERR)))
            return true;
    }
    return false;
}

struct sigaction crashHandlerBefore {};

// The graphics driver reads the server's replies without looking, and a connection that broke inside one of its own
// requests gives it none: it crashes before Xlib has seen anything. While nothing is at stake, a crash on a connection
// that the server has closed is a lost display like any other. Any other crash goes on to the handler that was there
// before, or to the system's.
void EndOnACrashOverTheLostDisplay(int) {
    if (HasTheServerHungUp())
        EndOnTheSpot(isDisplayLost.exchange(true));
    sigaction(SIGSEGV, &crashHandlerBefore, nullptr); // the faulting instruction runs again, into that handler
}

void CatchCrashesOverTheLostDisplay(bool isOn) {
    if (!isOn) {
        sigaction(SIGSEGV, &crashHandlerBefore, nullptr);
        return;
    }
    struct sigaction action {};
    action.sa_handler = &EndOnACrashOverTheLostDisplay;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, &crashHandlerBefore);
}

} // namespace

void DisplayLoss::Watch() {
    XSetIOErrorHandler(&OnIoError);
    CatchCrashesOverTheLostDisplay(true);
}

bool DisplayLoss::IsLost() {
    return isDisplayLost;
}

void DisplayLoss::SetProgressAtStake(bool isAtStake) {
    if (isProgressAtStake.exchange(isAtStake) == isAtStake)
        return;
    // In play, a crash must not pass for a lost display: the player's progress would go without a word.
    CatchCrashesOverTheLostDisplay(!isAtStake);
}

} // namespace desktop

// Xlib gives each display it opens an exit handler that ends the process, and SDL opens two: the second carries its own
// requests and is one that the game cannot reach. Defined in the program, this comes before Xlib's own for every
// library that opens a display, so each connection notes its loss from the moment it is made, before SDL has even made
// the window.
extern "C" Display* XOpenDisplay(const char* name) {
    static const auto open = reinterpret_cast<Display* (*)(const char*)>(dlsym(RTLD_NEXT, "XOpenDisplay"));
    Display* display = open(name);
    if (!display)
        return nullptr;
    XSetIOErrorExitHandler(display, &desktop::NoteDisplayLoss, nullptr);
    for (std::atomic<int>& connection : desktop::connections) {
        int free = -1;
        if (connection.compare_exchange_strong(free, ConnectionNumber(display)))
            break;
    }
    return display;
}
