#pragma once

#include "engine/base/Action.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <sys/types.h>
#include <thread>

namespace desktop {
class Window;
}

namespace app {

class MainLoop;

// Keeps a stop, or a quit that the player asked for, from waiting for ever on a display that has stopped answering in
// play (a hung server, or a link to it that stalls), where the loop waits for it. A few times a second, while the loop
// is inside a call that may wait on the display, it looks at what the loop's thread waits on, and at what is asked: a
// signal, the loop's own noted end, the game's quit, or the player's close of the window that the loop never read.
// Once one has been asked for the window's grace while the thread waited on the display's connection all along, with
// nothing coming back, it takes the game from the loop for good and ends it in the loop's place, saving without the
// display. A thread that runs, or waits on the renderer, inside such a call is drawing a slow frame, not waiting on the
// display: the loop takes the stop up itself once the frame is done. A display that keeps the loop waiting with nothing
// asked is waited for: it may come back.
class FrozenDisplayWatch {
public:
    // Watches the loop run on this thread, from now until it is destroyed. endTheProcess is called on the watch's
    // thread with the game held for good, once the game has ended, with its exit status or the error that ended it (as
    // Run throws it); it must end the process without calling the display.
    FrozenDisplayWatch(MainLoop& loop, const desktop::Window& window,
                       engine::Action<int, std::exception_ptr> endTheProcess);
    FrozenDisplayWatch(const FrozenDisplayWatch&) = delete;
    FrozenDisplayWatch& operator=(const FrozenDisplayWatch&) = delete;
    ~FrozenDisplayWatch();

private:
    void Watch();
    bool IsAStopAsked(bool isTheDisplaySilent) const;
    [[noreturn]] void EndInPlaceOfTheLoop(bool isASignalWaiting);

    MainLoop& loop;
    const desktop::Window& window;
    engine::Action<int, std::exception_ptr> endTheProcess;
    pid_t loopThread; // as gettid gives it
    std::mutex lock;
    std::condition_variable wake;
    bool isOver = false; // under lock
    std::thread thread;  // last, as it uses the rest
};

} // namespace app
