/*
 * Works out a clip's channels at a given time, from eased keys first and then from sine waves
 * added on top.
 */
#include "engine/skeleton/Clip.h"

#include "engine/math/Scalar.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Clip::Timeline::ValueAt(float time) const {
    // Past this check there is always a later key for the search to find.
    if (time >= keys.back().time)
        return keys.back().value;
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin())
        return after->value;
    const Key& before = *(after - 1);
    return LerpUnclamped(before.value, after->value, Ease(after->easing, InverseLerp(before.time, after->time, time)));
}

void Clip::Apply(float time, std::span<float> pose) const {
    for (const Timeline& timeline : timelines)
        pose[timeline.channel] = timeline.ValueAt(time);
    // The timelines have just overwritten these channels, so waves don't pile up between calls.
    for (const Wave& wave : waves)
        pose[wave.channel] += wave.amplitude * std::sin(2 * PI * (time / duration * wave.cycles + wave.phase));
}

} // namespace engine
