/*
 * Turns elapsed time into a capped count of fixed ticks.
 */
#include "desktop/window/TickPacer.h"

namespace desktop {

int TickPacer::TakeDueTicks(Clock::time_point now) {
    if (now < nextTick)
        return 0;
    // At 2.5 ticks past nextTick, 3 are due, its own included.
    const auto due = (now - nextTick) / TICK + 1;
    if (due > MAX_CATCH_UP) {
        nextTick = now + TICK;
        return MAX_CATCH_UP;
    }
    nextTick += due * TICK;
    return static_cast<int>(due);
}

} // namespace desktop
