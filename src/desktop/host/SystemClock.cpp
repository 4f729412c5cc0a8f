/*
 * Reads the system's clock and time zone rules and turns both into the engine's ticks.
 */
#include "desktop/host/SystemClock.h"

#include <chrono>
#include <ctime>

using namespace engine;

namespace desktop {

SystemClock::SystemClock() {
    // localtime_r, unlike localtime, need not read the zone settings itself.
    tzset();
}

DateTime SystemClock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

TimeSpan SystemClock::ZoneOffset(DateTime utc) const {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::TICKS_PER_SECOND;
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return {};
    // Seconds east of UTC, so that UTC-5 gives -18000.
    return {local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND};
}

} // namespace desktop
