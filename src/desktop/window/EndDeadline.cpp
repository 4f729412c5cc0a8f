#include "desktop/window/EndDeadline.h"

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
