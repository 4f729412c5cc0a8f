#pragma once

#include "engine/time/DateTime.h"

namespace engine {

// The calendar time and the time zone. Unlike the frame clocks it may jump, in either direction.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual DateTime UtcNow() const = 0;
    // What local time is ahead of UTC at that instant.
    virtual TimeSpan ZoneOffset(DateTime utc) const = 0;
    // At the start of each of the world's ticks.
    virtual void OnTick() {}
};

// A clock that runs with the world's ticks and is set by hand. It starts at noon UTC on 1 June 2026, in UTC.
class ManualClock final : public WallClock {
public:
    DateTime UtcNow() const override;
    TimeSpan ZoneOffset(DateTime) const override { return zoneOffset; }
    void OnTick() override { ++ticksSinceSet; }

    void Set(DateTime utc);
    void Advance(TimeSpan span) { Set(UtcNow() + span); }
    void SetZoneOffset(TimeSpan offset) { zoneOffset = offset; }

private:
    DateTime setTo = DateTime::FromCalendar(2026, 6, 1, 12, 0, 0, DateTime::Kind::Utc);
    std::int64_t ticksSinceSet = 0;
    TimeSpan zoneOffset;
};

} // namespace engine
