#include "app/program/FrozenDisplayWatch.h"

#include "app/program/MainLoop.h"
#include "desktop/window/DisplayWait.h"
#include "desktop/window/ProcessEnd.h"
#include "desktop/window/Window.h"
#include "engine/base/Log.h"

#include <chrono>
#include <cstdlib>
#include <fmt/core.h>
#include <unistd.h>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds LOOK_EVERY{250};
// A display that has kept the loop's thread waiting this long, in one wait, is not answering. Only then is what it sent
// looked at: the look reads from it, and one that breaks meanwhile would be found broken on this thread instead of the
// loop's.
constexpr std::chrono::seconds LONG_WAIT{1};
constexpr std::chrono::seconds GRACE{desktop::Window::STOP_GRACE_SECONDS};

} // namespace

FrozenDisplayWatch::FrozenDisplayWatch(MainLoop& loop, const desktop::Window& window,
                                       engine::Action<int, std::exception_ptr> endTheProcess)
    : loop(loop), window(window), endTheProcess(std::move(endTheProcess)), loopThread(gettid()),
      thread(&FrozenDisplayWatch::Watch, this) {}

FrozenDisplayWatch::~FrozenDisplayWatch() {
    {
        const std::scoped_lock guard(lock);
        isOver = true;
    }
    wake.notify_all();
    thread.join();
}

// The grace runs from the first look that finds a stop asked while the loop's thread waits on the display, and only for
// as long as that one wait goes on: a display that answers, however slowly, wakes the thread, and a thread that draws
// is not waiting on it. Either way the loop comes back and takes the stop up itself. Nothing takes a stop back while
// the loop is at the display.
void FrozenDisplayWatch::Watch() {
    desktop::DisplayWait waits(loopThread);
    Clock::time_point stopSince = Clock::time_point::max(); // none yet
    std::unique_lock guard(lock);
    while (!wake.wait_for(guard, LOOK_EVERY, [this] { return isOver; })) {
        std::unique_lock game = loop.TakeTheGameAtTheDisplay();
        // Looked at holding the game: the thread cannot leave the call that waits meanwhile.
        const std::chrono::milliseconds waited = waits.Look();
        const Clock::time_point now = Clock::now();
        if (!game || waited == std::chrono::milliseconds(0)) {
            stopSince = Clock::time_point::max();
            continue;
        }
        if (stopSince == Clock::time_point::max() && IsAStopAsked(waited >= LONG_WAIT))
            stopSince = now;
        if (stopSince == Clock::time_point::max() || now - stopSince < GRACE)
            continue;
        static_cast<void>(game.release()); // for good: the loop waits for it until the process ends
        EndInPlaceOfTheLoop(desktop::Window::IsStopPending());
    }
}

// Holding the game, with the loop at the display.
bool FrozenDisplayWatch::IsAStopAsked(bool isTheDisplaySilent) const {
    return desktop::Window::IsStopPending() || loop.IsEnding() || (isTheDisplaySilent && window.IsCloseWaiting());
}

// Nothing may be thrown out of the thread, and the process must end whatever happens here.
void FrozenDisplayWatch::EndInPlaceOfTheLoop(bool isASignalWaiting) {
    engine::BoundTheOutput();
    try {
        engine::LogWarning(
            fmt::format("The display has kept the game waiting for {} s past a stop, so it saves and ends without it",
                        GRACE.count()));
        int status = EXIT_FAILURE;
        std::exception_ptr error;
        try {
            status = loop.EndWithoutTheDisplay(isASignalWaiting);
        } catch (const std::exception&) {
            error = std::current_exception();
        }
        endTheProcess(status, error);
    } catch (...) {
    }
    desktop::ProcessEnd::Now(EXIT_FAILURE);
}

} // namespace app
