/*
 * Derives the time from a starting point and a count of world ticks, so that rounding errors do
 * not build up.
 */
#include "engine/time/WallClock.h"

#include "engine/math/Scalar.h"
#include "engine/scene/World.h"

namespace engine {

DateTime ManualClock::UtcNow() const {
    // Multiplying before dividing keeps the fractions of a second.
    return setTo + TimeSpan{ticksSinceSet * TimeSpan::TICKS_PER_SECOND / RoundToInt(1 / World::TICK)};
}

void ManualClock::Set(DateTime utc) {
    setTo = DateTime(utc.Ticks(), DateTime::Kind::Utc);
    ticksSinceSet = 0;
}

} // namespace engine
