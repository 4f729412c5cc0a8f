#pragma once

#include "engine/data/Forward.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    std::int64_t ticks = 0;

    // These saturate, and take NaN as zero.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    double TotalMilliseconds() const;
    double TotalSeconds() const;
    double TotalMinutes() const;
    double TotalHours() const;
    double TotalDays() const;
    // The parts of "days, hours:minutes:seconds", cut towards zero.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
};

// A calendar time in ticks of 100 ns from the start of year 1, up to the end of year 9999; arithmetic saturates there.
// Comparing and subtracting go by the ticks alone, whatever the kinds.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };

    DateTime() = default;
    explicit DateTime(std::int64_t ticks, Kind kind = Kind::Unspecified);
    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                 Kind kind = Kind::Unspecified);
    static DateTime UnixEpoch();
    static void Describe(Fields<DateTime>&) {}

    // From the world's wall clock.
    static DateTime Now();
    static DateTime UtcNow();

    std::int64_t Ticks() const { return ticks; }
    Kind GetKind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Midnight of the same day, and the time since.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    // In the wall clock's zone. An unspecified time is taken to be of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // The ticks in bits 0 to 61 and the kind above; a local time is packed as its UTC instant.
    std::int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(std::int64_t packed);

    // Fills in yyyy, MM, dd, HH, mm, ss and fff; every other character stands for itself.
    std::string Format(std::string_view pattern) const;
    // "2026-12-26T16:44:09", with an optional fraction; of kind Utc when it ends in Z or an offset.
    static std::optional<DateTime> ParseIso(std::string_view text);

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }

private:
    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

} // namespace engine
