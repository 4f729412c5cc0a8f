/*
 * Pins down calendar arithmetic, the packed 64-bit form, ISO parsing and the simulated clock,
 * mostly by comparing formatted text. Local times depend on the zone offset of the world's clock,
 * so the tests that use them set that offset first.
 */
#include "engine/time/DateTime.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using Kind = DateTime::Kind;

namespace {

std::string Text(DateTime time) {
    return time.Format("yyyy-MM-dd HH:mm:ss.fff");
}

} // namespace

TEST(DateTime, CountsDaysAcrossLeapYearsAndSaturatesAtBothEnds) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    const struct {
        DateTime start;
        double days;
        const char* end;
    } cases[] = {
        {DateTime::FromCalendar(2024, 2, 28), 1.5, "2024-02-29 12:00:00.000"},
        {DateTime::FromCalendar(2100, 2, 28), 1, "2100-03-01 00:00:00.000"},
        {DateTime::FromCalendar(2027, 1, 1, 0, 0, 30), -0.25, "2026-12-31 18:00:30.000"},
        {DateTime(), -1, "0001-01-01 00:00:00.000"},
        {DateTime::UnixEpoch(), 1e300, "9999-12-31 23:59:59.999"},
        {DateTime::UnixEpoch(), NAN, "1970-01-01 00:00:00.000"},
    };
    // A sum past either end stops at that end, and NaN days add nothing. A quarter day back from
    // 00:00:30 is 18:00:30 the day before.
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.start + TimeSpan::FromDays(c.days)), c.end);
    EXPECT_EQ(DateTime::FromCalendar(2024, 12, 31, 23).DayOfYear(), 366);

    // The span is -(2 days 4:05:06), and each part carries the sign.
    const TimeSpan back = DateTime::FromCalendar(2026, 1, 1) - DateTime::FromCalendar(2026, 1, 3, 4, 5, 6);
    EXPECT_EQ(std::tuple(back.Days(), back.Hours(), back.Minutes(), back.Seconds()), std::tuple(-2, -4, -5, -6));
}

TEST(DateTime, PacksALocalTimeAsItsInstant) {
    TestWorld world;
    world.devices.clock.SetZoneOffset(TimeSpan::FromHours(2));
    const DateTime local = DateTime::FromCalendar(1970, 1, 1, 2, 0, 0, Kind::Local);
    const std::int64_t packed = local.ToBinary();
    // The epoch's UTC ticks with the top bit set: 621'355'968'000'000'000 - 2^63. The two hours of
    // offset are taken off before packing.
    EXPECT_EQ(packed, -8'602'016'068'854'775'808);
    EXPECT_EQ(DateTime::FromBinary(packed), local);

    world.devices.clock.SetZoneOffset(TimeSpan::FromHours(-5.5));
    EXPECT_EQ(Text(*DateTime::FromBinary(packed)), "1969-12-31 18:30:00.000");
    EXPECT_EQ(DateTime::FromBinary(packed)->GetKind(), Kind::Local);
    // A UTC time sets the bit below instead: 2^62 + 621'355'968'000'000'000.
    EXPECT_EQ(DateTime::UnixEpoch().ToBinary(), 5'233'041'986'427'387'904);
    EXPECT_EQ(DateTime::FromBinary(5'233'041'986'427'387'904)->GetKind(), Kind::Utc);
    // Neither kind bit is set here, so all of it would be ticks, far beyond the year 9999.
    EXPECT_FALSE(DateTime::FromBinary(4'000'000'000'000'000'000));
}

TEST(DateTime, ParsesOnlyWellFormedIsoText) {
    EXPECT_EQ(DateTime::ParseIso("2026-12-26T16:44:09")->GetKind(), Kind::Unspecified);
    EXPECT_EQ(Text(*DateTime::ParseIso("2026-12-26T16:44:09.123456789Z")), "2026-12-26 16:44:09.123");
    // The offset is subtracted: 01:00 less 5:30 is 19:30 on the day before, in UTC.
    EXPECT_EQ(Text(*DateTime::ParseIso("2027-01-01T01:00:00+05:30")), "2026-12-31 19:30:00.000");
    for (const char* text : {"", "2026-12-26", "2026-02-29T00:00:00", "2026-12-26T24:00:00", "2026-1-26T16:44:09",
                             "2026-12-26T16:44:09.", "2026-12-26T16:44:09Zulu", "2026-12-26T16:44:09+"})
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
}

TEST(DateTime, TheHeadlessClockRunsWithTheTicksAcrossLaunches) {
    TestWorld world;
    // The clock is set in UTC, so local time starts at 23:59:58. One second on each side of the
    // relaunch reaches midnight exactly.
    world.devices.clock.Set(DateTime::FromCalendar(2026, 6, 1, 22, 59, 58));
    world.devices.clock.SetZoneOffset(TimeSpan::FromHours(1));
    world.RunFor(1);
    world.Relaunch();
    world.RunFor(1);
    EXPECT_EQ(Text(DateTime::Now()), "2026-06-02 00:00:00.000");
}
