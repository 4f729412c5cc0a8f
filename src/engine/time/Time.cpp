/*
 * Holds a world's clocks and moves them on by one frame in Advance; the getters for times and
 * frames read what the last Advance stored.
 */
#include "engine/time/Time.h"

#include "engine/base/WorldLocal.h"

namespace engine {

namespace {

struct Clocks {
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double elapsed = 0;
    double realElapsed = 0;
    std::int64_t frame = 0;
};

WorldLocal<Clocks> clocks;

} // namespace

float Time::DeltaTime() {
    return clocks->delta;
}

float Time::UnscaledDeltaTime() {
    return clocks->unscaledDelta;
}

double Time::Elapsed() {
    return clocks->elapsed;
}

double Time::RealElapsed() {
    return clocks->realElapsed;
}

std::int64_t Time::FrameCount() {
    return clocks->frame;
}

float Time::TimeScale() {
    return clocks->scale;
}

void Time::SetTimeScale(float scale) {
    // NaN fails the comparison as well and becomes 0.
    clocks->scale = scale > 0 ? scale : 0;
}

void Time::Advance(float realSeconds) {
    Clocks& now = *clocks;
    now.unscaledDelta = realSeconds;
    now.delta = realSeconds * now.scale;
    // The totals are doubles, so that small float steps still add up after hours of play.
    now.realElapsed += now.unscaledDelta;
    now.elapsed += now.delta;
    ++now.frame;
}

} // namespace engine
