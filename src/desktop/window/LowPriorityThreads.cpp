/*
 * Walks the process's threads and brings those of lower priority up to the caller's level,
 * ignoring refusals.
 */
#include "desktop/window/LowPriorityThreads.h"

#include "desktop/window/NumberedEntries.h"

#include <cerrno>
#include <sched.h>
#include <sys/resource.h>

namespace desktop {
namespace {

// The nice of a thread, as the system keeps it for each on Linux.
int NiceOf(pid_t thread) {
    // A nice of -1 is valid, so only errno tells a failure, which then counts as 0.
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(thread));
    return errno == 0 ? nice : 0;
}

void Lift(pid_t thread, int nice) {
    const int policy = sched_getscheduler(thread);
    if (policy == SCHED_BATCH || policy == SCHED_IDLE) {
        const sched_param normal{.sched_priority = 0};
        static_cast<void>(sched_setscheduler(thread, SCHED_OTHER, &normal));
    }
    // A greater nice is a lower priority: threads already at or above the caller's keep theirs.
    if (NiceOf(thread) > nice)
        static_cast<void>(setpriority(PRIO_PROCESS, static_cast<id_t>(thread), nice));
}

} // namespace

void LowPriorityThreads::LiftForTheEnd() {
    // Zero names the calling thread.
    const int nice = NiceOf(0);
    VisitNumberedEntries("/proc/self/task", [nice](int thread) {
        Lift(thread, nice);
        return true;
    });
}

} // namespace desktop
