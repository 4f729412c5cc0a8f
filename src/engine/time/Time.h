#pragma once

#include <cstdint>

namespace engine {

// The frame clocks, in seconds. Real time is counted in ticks too, so it replays like everything else.
class Time {
public:
    // Fixed for the whole frame: a new time scale shows from the next one.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Since the world began.
    static double Elapsed();
    static double RealElapsed();
    static std::int64_t FrameCount();

    static float TimeScale();
    // Below 0 counts as 0.
    static void SetTimeScale(float scale);

private:
    friend class World;

    static void Advance(float realSeconds);
};

} // namespace engine
