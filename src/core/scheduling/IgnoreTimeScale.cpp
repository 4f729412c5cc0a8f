#include "core/scheduling/IgnoreTimeScale.h"

#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

void IgnoreTimeScale::OnEnable() {
    timeStarted = true;
    lastRealTime = Time::RealElapsed();
}

float IgnoreTimeScale::UpdateRealDeltaTime() {
    const double gap = Time::RealElapsed() - std::exchange(lastRealTime, Time::RealElapsed());
    if (!std::exchange(timeStarted, true))
        return 0;
    const float raw = static_cast<float>(std::max(gap, 0.0)) + remainder;
    const float delta = std::trunc(raw * 100000) * 0.00001f;
    remainder = raw - delta;
    return std::min(delta, 1.0f);
}
