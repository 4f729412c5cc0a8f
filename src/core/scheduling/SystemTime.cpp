#include "core/scheduling/SystemTime.h"

#include "engine/base/WorldLocal.h"
#include "engine/time/DateTime.h"

using namespace engine;

namespace {
WorldLocal<std::optional<double>> timeAtLaunch;
}

double SystemTime::Time() {
    const double now = TimeSpan{DateTime::Now().Ticks()}.TotalSeconds();
    *timeAtLaunch = timeAtLaunch->value_or(now);
    return now;
}

double SystemTime::TimeSinceLaunch() {
    const double now = Time();
    return now - **timeAtLaunch;
}
