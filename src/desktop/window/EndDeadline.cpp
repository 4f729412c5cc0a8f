#include "desktop/window/EndDeadline.h"

#include "desktop/window/LowPriorityThreads.h"
#include "desktop/window/ProcessEnd.h"
#include "engine/base/Log.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace desktop {
namespace {

std::mutex lock;
std::condition_variable cancelled;
bool isCancelled = false; // under lock
std::thread deadline;

} // namespace

void EndDeadline::Start(int status, int seconds) {
    engine::BoundTheOutput();
    // Taking the graphics down waits for the driver's shader cache writers, which a busy machine starves at their low
    // priority: the deadline would end the process before the game has said what it had to say.
    LowPriorityThreads::LiftForTheEnd();
    Cancel();
    isCancelled = false;
    deadline = std::thread([status, seconds] {
        std::unique_lock guard(lock);
        if (!cancelled.wait_for(guard, std::chrono::seconds(seconds), [] { return isCancelled; }))
            ProcessEnd::Now(status);
    });
}

void EndDeadline::Cancel() {
    if (!deadline.joinable())
        return;
    {
        const std::scoped_lock guard(lock);
        isCancelled = true;
    }
    cancelled.notify_all();
    deadline.join();
}

} // namespace desktop
