#pragma once

#include <chrono>

namespace desktop {

// Tells how many fixed ticks the real time calls for.
class TickPacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration TICK = std::chrono::nanoseconds(1'000'000'000 / 60);
    // After a longer stall the game carries on from where it was, rather than racing to make up for it.
    static constexpr int MAX_CATCH_UP = 4;

    explicit TickPacer(Clock::time_point start) : nextTick(start) {}

    // Those that have come due since the last call.
    int TakeDueTicks(Clock::time_point now);
    Clock::time_point NextTick() const { return nextTick; }

private:
    Clock::time_point nextTick;
};

} // namespace desktop
