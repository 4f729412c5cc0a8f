#pragma once

#include "engine/time/WallClock.h"

namespace desktop {

// The machine's time and time zone.
class SystemClock final : public engine::WallClock {
public:
    SystemClock();

    engine::DateTime UtcNow() const override;
    engine::TimeSpan ZoneOffset(engine::DateTime utc) const override;
};

} // namespace desktop
