#include "desktop/window/DisplayLoss.h"

#include "desktop/window/DisplayAddress.h"
#include "desktop/window/NumberedEntries.h"
#include "desktop/window/ProcessEnd.h"
#include "engine/base/Log.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace desktop {
namespace {

std::atomic<bool> isDisplayLost = false;
std::atomic<bool> isProgressAtStake = false;
engine::Action<> endInPlace;
std::atomic<std::thread::id> playingThread; // the game's own, which ends the game over a lost display
// The TCP port of the display that DISPLAY names, or -1 when it is reached by no port. Set before the crash handler
// stands, which reads it.
int displayPort = -1;

std::mutex handedOverLock;
std::vector<Display*> handedOver; // the displays whose exit handler is ours

// With nothing left to save, the process ends where it stands: once the connection is broken, Xlib and the graphics
// driver may wait for ever for replies that will never come, and the exit handlers would free what the frames below
// still use. The profile is closed by then, and its lock goes with the process. Safe in a signal handler.
[[noreturn]] void EndOnTheSpot(bool isSaid) {
    constexpr std::string_view LINE = "flightless: the connection to the display broke, so the game has ended\n";
    if (!isSaid)
        engine::WriteBounded(STDERR_FILENO, LINE);
    _exit(EXIT_FAILURE);
}

// Whether the loss was noted before. From the loss on, the end is bounded, and so is what the game says on its way
// there: a terminal stopped with Ctrl-S must not keep a game that has saved, or that holds its profile.
bool NoteTheLoss() {
    engine::BoundTheOutput();
    return isDisplayLost.exchange(true);
}

// Xlib calls it once for each display whose connection breaks, and afterwards makes every call on that display return
// at once with nothing. Before it calls this, Xlib takes the display's lock for the thread that met the loss, and
// keeps it, for the exit that it expects to follow: a call on that display from any other thread would then wait for
// ever, the game's own thread in a frame when the loss was met by a look into the display's queue from another, or
// the libraries' teardown. The process goes on to save, so the lock is let go of here.
void NoteDisplayLoss(Display* display, void*) {
    const bool wasLost = NoteTheLoss();
    if (!isProgressAtStake)
        EndOnTheSpot(wasLost);
    XUnlockDisplay(display);
}

bool IsHandedOver(Display* display) {
    const std::scoped_lock guard(handedOverLock);
    return std::find(handedOver.begin(), handedOver.end(), display) != handedOver.end();
}

// Xlib's own handler of a broken connection ends the process there and then, deep inside a tick, and the exit handlers
// then free the world under the frames that still use it. Xlib calls this one for every display that breaks, whoever
// opened it. Returning hands the end to the exit handler of the display: ours on each display handed over, which
// notes the loss for the game. Xlib took that exit handler before it called this one, so a display that was not handed
// over would end the process on returning: the game saves and ends from here instead, where the game's own thread met
// the loss. Another thread, as a library's own that waits on its connection, would end the game under the game's own
// thread, which goes on playing: the loss is only noted, for the game's thread to end the game as over any lost
// display, and this thread waits for the end. With nothing at stake the process ends here: a connection that breaks
// while XOpenDisplay is still making it has no exit handler of ours yet.
int OnIoError(Display* display) {
    if (!isProgressAtStake)
        EndOnTheSpot(NoteTheLoss());
    if (IsHandedOver(display))
        return 0;
    static std::atomic<bool> isEndingInPlace = false;
    NoteTheLoss();
    if (std::this_thread::get_id() != playingThread) {
        for (;;)
            pause();
    }
    if (isEndingInPlace.exchange(true) || !endInPlace)
        EndOnTheSpot(false); // a second such display broke as the game saved over the first, or nobody can save
    endInPlace();
    ProcessEnd::Now(EXIT_FAILURE);
}

// Whether the socket is, or was, connected to the display's server. One that the server has reset, as it does to a
// write that comes after it has gone, is no longer connected, and getpeername no longer says to whom: the socket's
// own record still does, and its family and port are all that a TCP display needs.
bool IsToADisplayServer(int descriptor) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0)
        return IsADisplayServer(peer, size, displayPort);
    size = sizeof(sockaddr_in);
    return errno == ENOTCONN && getsockopt(descriptor, SOL_SOCKET, SO_PEERNAME, &peer, &size) == 0 &&
           IsADisplayServer(peer, size, displayPort);
}

bool HasHungUp(int descriptor) {
    if (!IsToADisplayServer(descriptor))
        return false;
    pollfd socket{.fd = descriptor, .events = POLLIN | POLLRDHUP, .revents = 0};
    return poll(&socket, 1, 0) == 1 && (socket.revents & (POLLHUP | POLLRDHUP | POLLERR));
}

// Whether a display server has closed any connection that the process holds to it. Every open socket is looked at,
// so that nothing has to remember the displays' connections, nor forget them as they close. Only system calls, for the
// crash handler.
bool HasTheServerHungUp() {
    bool hasHungUp = false;
    VisitNumberedEntries("/proc/self/fd", [&hasHungUp](int descriptor) {
        hasHungUp = HasHungUp(descriptor); // false for the folder's own descriptor, which is no socket
        return !hasHungUp;
    });
    return hasHungUp;
}

struct sigaction crashHandlerBefore {};

// The graphics driver reads the server's replies without looking, and a connection that broke inside one of its own
// requests gives it none: it crashes before Xlib has seen anything. While nothing is at stake, a crash on a connection
// that the server has closed is a lost display like any other. A SIGSEGV that another program sent is a crash too,
// and there is no faulting instruction to run again: it ends the process as the system would. Any other crash goes on
// to the handler that was there before, or to the system's.
void EndOnACrashOverTheLostDisplay(int, siginfo_t* crash, void*) {
    if (HasTheServerHungUp())
        EndOnTheSpot(NoteTheLoss());
    if (crash->si_code <= 0) {
        signal(SIGSEGV, SIG_DFL);
        raise(SIGSEGV); // taken as this handler returns
        return;
    }
    sigaction(SIGSEGV, &crashHandlerBefore, nullptr); // the faulting instruction runs again, into that handler
}

void CatchCrashesOverTheLostDisplay(bool isOn) {
    if (!isOn) {
        sigaction(SIGSEGV, &crashHandlerBefore, nullptr);
        return;
    }
    struct sigaction action {};
    action.sa_sigaction = &EndOnACrashOverTheLostDisplay;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    sigaction(SIGSEGV, &action, &crashHandlerBefore);
}

} // namespace

void DisplayLoss::Watch() {
    const char* name = std::getenv("DISPLAY");
    const std::optional<DisplayAddress> address = DisplayAddress::Read(name ? name : "");
    displayPort = address && address->TriesTcp() ? address->TcpPort() : -1;
    XSetIOErrorHandler(&OnIoError);
    CatchCrashesOverTheLostDisplay(true);
}

bool DisplayLoss::IsLost() {
    return isDisplayLost;
}

void DisplayLoss::SetProgressAtStake(bool isAtStake, engine::Action<> endInPlaceNow) {
    playingThread = std::this_thread::get_id();
    endInPlace = isAtStake ? std::move(endInPlaceNow) : nullptr;
    if (isProgressAtStake.exchange(isAtStake) == isAtStake)
        return;
    // In play, a crash must not pass for a lost display: the player's progress would go without a word.
    CatchCrashesOverTheLostDisplay(!isAtStake);
}

void DisplayLoss::HandOver(Display* display) {
    XSetIOErrorExitHandler(display, &NoteDisplayLoss, nullptr);
    const std::scoped_lock guard(handedOverLock);
    if (std::find(handedOver.begin(), handedOver.end(), display) == handedOver.end())
        handedOver.push_back(display);
}

void DisplayLoss::Forget(Display* display) {
    const std::scoped_lock guard(handedOverLock);
    std::erase(handedOver, display);
}

} // namespace desktop

namespace {

// Xlib's own, below the program's.
template <class Function>
Function XlibOwn(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

// Xlib gives each display it opens an exit handler that ends the process, and SDL opens two: the second carries its own
// requests, and the game cannot reach it. Defined in the program, these come before Xlib's own for every library that
// links Xlib, so each connection gives its loss back to the game from the moment it is made, before SDL has even made
// the window. A library that loads Xlib itself reaches Xlib's own, and the window hands over what it can reach.
extern "C" Display* XOpenDisplay(const char* name) {
    static const auto open = XlibOwn<Display* (*)(const char*)>("XOpenDisplay");
    Display* display = open ? open(name) : nullptr;
    if (display)
        desktop::DisplayLoss::HandOver(display);
    return display;
}

extern "C" int XCloseDisplay(Display* display) {
    static const auto close = XlibOwn<int (*)(Display*)>("XCloseDisplay");
    desktop::DisplayLoss::Forget(display);
    return close ? close(display) : 0;
}
