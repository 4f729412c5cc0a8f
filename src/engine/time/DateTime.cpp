/*
 * Does calendar arithmetic on a single count of ticks, with the current world's wall clock
 * supplying the present time and the zone offset. A DateTime starts at zero or goes through the
 * clamping constructor, so the calendar getters need no range checks. Spans saturate instead of
 * overflowing, and a date's sums are taken as spans before they are clamped. ParseIso takes a text
 * apart from front to back with a small reader.
 */
#include "engine/time/DateTime.h"

#include "engine/scene/World.h"
#include "engine/time/WallClock.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr std::int64_t SECOND = TimeSpan::TICKS_PER_SECOND;
constexpr std::int64_t MILLISECOND = SECOND / 1000;
constexpr std::int64_t MINUTE = 60 * SECOND;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;
constexpr std::int64_t DAYS_BEFORE_1970 = 719'162;
constexpr std::int64_t LAST_TICK = 3'652'059 * DAY - 1;

// The kind sits in the top two bits. LAST_TICK is about 3.2e18, below 2^62, so the ticks of a date
// never reach them.
constexpr int KIND_SHIFT = 62;
constexpr std::int64_t TICKS_MASK = (std::int64_t{1} << KIND_SHIFT) - 1;

constexpr TimeSpan LONGEST{std::numeric_limits<std::int64_t>::max()};
constexpr TimeSpan MOST_NEGATIVE{std::numeric_limits<std::int64_t>::min()};

TimeSpan FromUnits(double count, std::int64_t unit) {
    const double ticks = count * static_cast<double>(unit);
    // NaN fails every comparison, so the range test below would let it through to llround, which
    // has no meaningful result for it.
    if (std::isnan(ticks))
        return {};
    if (std::abs(ticks) >= 0x1p63)
        return ticks > 0 ? LONGEST : MOST_NEGATIVE;
    return {std::llround(ticks)};
}

double InUnits(std::int64_t ticks, std::int64_t unit) {
    return static_cast<double>(ticks) / static_cast<double>(unit);
}

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day CalendarDayAt(std::int64_t ticks) {
    // The ticks of a date are not negative, so the division gives whole days since year 1: tick 0
    // becomes day -719162, 1 January of year 1.
    return std::chrono::sys_days(std::chrono::days(ticks / DAY - DAYS_BEFORE_1970));
}

const WallClock& Clock() {
    return *World::Current().GetDevices().clock;
}

// Takes the pieces of a date from the front of a text. After one mismatch it is never complete.
class DateReader {
public:
    explicit DateReader(std::string_view text) : rest(text) {}

    bool IsComplete() const { return isValid && rest.empty(); }

    bool Accept(char expected) {
        const bool isThere = rest.starts_with(expected);
        rest.remove_prefix(isThere ? 1 : 0);
        return isThere;
    }

    // Takes at most the given count of digits and needs exactly that many: "26-" read as four
    // digits leaves two over and fails. A surplus digit stays in the text for the next piece.
    int Number(int digits, int min, int max) {
        int number = 0;
        for (; digits > 0 && IsAtDigit(); --digits)
            number = number * 10 + TakeDigit();
        isValid = isValid && digits == 0 && number >= min && number <= max;
        return number;
    }

    int NumberAfter(char separator, int min, int max) {
        isValid = Accept(separator) && isValid;
        return Number(2, min, max);
    }

    TimeSpan Fraction() {
        TimeSpan fraction;
        if (!Accept('.'))
            return fraction;
        isValid = isValid && IsAtDigit();
        // ".5" gives 5,000,000 ticks. After seven digits place is 0, so further digits are
        // consumed but add nothing.
        for (std::int64_t place = SECOND / 10; IsAtDigit(); place /= 10)
            fraction.ticks += place * TakeDigit();
        return fraction;
    }

    // A text without a zone gives nullopt, which is not an error. "+02:30" and "+0230" both give
    // 9,000 seconds in ticks. The hours are taken in a statement of their own, as they must leave
    // the text before the minutes are read.
    std::optional<TimeSpan> ZoneOffset() {
        if (Accept('Z'))
            return TimeSpan{};
        const int sign = Accept('+') ? 1 : Accept('-') ? -1 : 0;
        if (sign == 0)
            return std::nullopt;
        const int hours = Number(2, 0, 23);
        Accept(':');
        return TimeSpan{sign * (hours * HOUR + Number(2, 0, 59) * MINUTE)};
    }

private:
    bool IsAtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = rest.front() - '0';
        rest.remove_prefix(1);
        return digit;
    }

    std::string_view rest;
    bool isValid = true;
};

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, MILLISECOND);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, SECOND);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, MINUTE);
}

TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, HOUR);
}

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, DAY);
}

double TimeSpan::TotalMilliseconds() const {
    return InUnits(ticks, MILLISECOND);
}

double TimeSpan::TotalSeconds() const {
    return InUnits(ticks, SECOND);
}

double TimeSpan::TotalMinutes() const {
    return InUnits(ticks, MINUTE);
}

double TimeSpan::TotalHours() const {
    return InUnits(ticks, HOUR);
}

double TimeSpan::TotalDays() const {
    return InUnits(ticks, DAY);
}

int TimeSpan::Days() const {
    return static_cast<int>(ticks / DAY);
}

int TimeSpan::Hours() const {
    // The remainder keeps the sign of the span, so minus 90 minutes gives -1 hour and -30 minutes.
    return static_cast<int>(ticks % DAY / HOUR);
}

int TimeSpan::Minutes() const {
    return static_cast<int>(ticks % HOUR / MINUTE);
}

int TimeSpan::Seconds() const {
    return static_cast<int>(ticks % MINUTE / SECOND);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    // A sum overflows only when both parts have the same sign, so the sign of either tells which
    // end to stop at.
    if (__builtin_add_overflow(ticks, other.ticks, &sum.ticks))
        return other.ticks > 0 ? LONGEST : MOST_NEGATIVE;
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    if (__builtin_sub_overflow(ticks, other.ticks, &difference.ticks))
        return other.ticks < 0 ? LONGEST : MOST_NEGATIVE;
    return difference;
}

DateTime::DateTime(std::int64_t ticks, Kind kind) : ticks(std::clamp<std::int64_t>(ticks, 0, LAST_TICK)), kind(kind) {}

// Year and month are clamped, while the rest is added as a length of time and carries over: 30
// February 2026 is 1 February plus 29 days, 2 March. The spans are joined first, so that only the
// final result is clamped.
DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second, Kind kind) {
    const std::chrono::sys_days firstOfMonth = CalendarDay(std::clamp(year, 1, 9999), std::clamp(month, 1, 12), 1);
    return DateTime((firstOfMonth.time_since_epoch().count() + DAYS_BEFORE_1970) * DAY, kind) +
           (TimeSpan::FromDays(day - 1.0) + TimeSpan::FromSeconds(hour * 3600.0 + minute * 60.0 + second));
}

DateTime DateTime::UnixEpoch() {
    return DateTime(DAYS_BEFORE_1970 * DAY, Kind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow() {
    return Clock().UtcNow();
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDayAt(ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDayAt(ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDayAt(ticks).day()));
}

int DateTime::DayOfYear() const {
    return (*this - FromCalendar(Year(), 1, 1)).Days() + 1;
}

int DateTime::Hour() const {
    return TimeOfDay().Hours();
}

int DateTime::Minute() const {
    return TimeOfDay().Minutes();
}

int DateTime::Second() const {
    return TimeOfDay().Seconds();
}

DateTime DateTime::Date() const {
    return *this - TimeOfDay();
}

TimeSpan DateTime::TimeOfDay() const {
    return {ticks % DAY};
}

DateTime DateTime::ToLocalTime() const {
    return kind == Kind::Local ? *this : DateTime(ticks, Kind::Local) + Clock().ZoneOffset(*this);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == Kind::Utc)
        return *this;
    // The offset depends on the instant that is being looked for; a first guess lands on the right side of a change.
    const DateTime asUtc(ticks, Kind::Utc);
    // Say the offset goes from 1 to 2 hours at 01:00 UTC. For 01:30 local, the inner lookup at
    // 01:30 UTC gives 2 hours and so 23:30 the day before; the offset there is 1 hour, and the
    // result is 00:30.
    return asUtc - Clock().ZoneOffset(asUtc - Clock().ZoneOffset(asUtc));
}

std::int64_t DateTime::ToBinary() const {
    const std::int64_t instant = kind == Kind::Local ? ToUniversalTime().ticks : ticks;
    // Local is 2, so its shifted bit is the sign bit and a packed local time is negative, which
    // FromBinary relies on.
    return instant | static_cast<std::int64_t>(static_cast<std::uint64_t>(kind) << KIND_SHIFT);
}

// Gives nullopt for ticks past year 9999. A local time comes back in the zone that the clock has
// now, which may differ from the one it was packed in.
std::optional<DateTime> DateTime::FromBinary(std::int64_t packed) {
    const std::int64_t instant = packed & TICKS_MASK;
    if (instant > LAST_TICK)
        return std::nullopt;
    if (packed < 0)
        return DateTime(instant, Kind::Utc).ToLocalTime();
    return DateTime(instant, static_cast<Kind>(packed >> KIND_SHIFT));
}

std::string DateTime::Format(std::string_view pattern) const {
    const struct {
        std::string_view token;
        int value;
    } parts[] = {{"yyyy", Year()},
                 {"MM", Month()},
                 {"dd", Day()},
                 {"HH", Hour()},
                 {"mm", Minute()},
                 {"ss", Second()},
                 {"fff", static_cast<int>(ticks % SECOND / MILLISECOND)}};

    std::string text(pattern);
    // Tokens are letters and values are digits, so what is already filled in never matches a later
    // token. A value is padded with zeros to the length of its token: month 3 becomes "03".
    for (const auto& [token, value] : parts)
        for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at))
            text.replace(at, token.size(), fmt::format("{:0{}}", value, token.size()));
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    DateReader reader(text);
    const int year = reader.Number(4, 1, 9999);
    const int month = reader.NumberAfter('-', 1, 12);
    const int day = reader.NumberAfter('-', 1, 31);
    const int hour = reader.NumberAfter('T', 0, 23);
    const int minute = reader.NumberAfter(':', 0, 59);
    const int second = reader.NumberAfter(':', 0, 59);
    const TimeSpan fraction = reader.Fraction();
    const std::optional<TimeSpan> offset = reader.ZoneOffset();
    // The pieces were checked one by one, so 30 February gets this far and is turned down by ok().
    if (!reader.IsComplete() || !CalendarDay(year, month, day).ok())
        return std::nullopt;
    // Subtracting the offset gives UTC: 16:44:09+02:00 becomes 14:44:09.
    return FromCalendar(year, month, day, hour, minute, second, offset ? Kind::Utc : Kind::Unspecified) +
           (fraction - offset.value_or(TimeSpan{}));
}

DateTime DateTime::operator+(TimeSpan span) const {
    return DateTime((TimeSpan{ticks} + span).ticks, kind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    return DateTime((TimeSpan{ticks} - span).ticks, kind);
}

} // namespace engine
