#include "app/program/FrozenDisplayWatch.h"

#include "app/program/MainLoop.h"
#include "desktop/window/ProcessEnd.h"
#include "desktop/window/Window.h"
#include "engine/base/Log.h"

#include <chrono>
#include <cstdlib>
#include <fmt/core.h>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds LOOK_EVERY{250};
// A display that has kept the loop waiting this long is not answering. Only then is what it sent looked at: the look
// reads from it, and one that breaks meanwhile would be found broken on this thread instead of the loop's.
constexpr std::chrono::seconds LONG_WAIT{1};
constexpr std::chrono::seconds GRACE{desktop::Window::STOP_GRACE_SECONDS};

} // namespace

FrozenDisplayWatch::FrozenDisplayWatch(MainLoop& loop, const desktop::Window& window,
                                       engine::Action<int, std::exception_ptr> endTheProcess)
    : loop(loop), window(window), endTheProcess(std::move(endTheProcess)), thread(&FrozenDisplayWatch::Watch, this) {}

FrozenDisplayWatch::~FrozenDisplayWatch() {
    {
        const std::scoped_lock guard(lock);
        isOver = true;
    }
    wake.notify_all();
    thread.join();
}

// The grace runs from the first look that finds a stop asked while the loop waits on the display, within one wait:
// on a display that answers, however slowly, the loop comes back from it and takes the stop up itself. Nothing takes a
// stop back while the loop waits.
void FrozenDisplayWatch::Watch() {
    // The loop's wait that the last look found it in, if any.
    struct Wait {
        bool isSeen = false;
        unsigned number = 0;
        Clock::time_point since;
        Clock::time_point stopSince = Clock::time_point::max(); // none yet
    } wait;
    std::unique_lock guard(lock);
    while (!wake.wait_for(guard, LOOK_EVERY, [this] { return isOver; })) {
        std::unique_lock game = loop.TakeTheGameAtTheDisplay();
        const Clock::time_point now = Clock::now();
        if (!game) {
            wait = {};
            continue;
        }
        if (!wait.isSeen || wait.number != loop.DisplayWaits())
            wait = {.isSeen = true, .number = loop.DisplayWaits(), .since = now};
        if (wait.stopSince == Clock::time_point::max() && IsAStopAsked(now - wait.since >= LONG_WAIT))
            wait.stopSince = now;
        if (wait.stopSince == Clock::time_point::max() || now - wait.stopSince < GRACE)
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
