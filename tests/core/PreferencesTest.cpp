/*
 * Stores values of several types, relaunches the world and compares both the raw texts and the
 * typed values. Damaged texts are then read through the typed getters, which must fall back to
 * their defaults.
 */
#include "core/preferences/CustomPlayerPrefs.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace CustomPlayerPrefs;

TEST(CustomPlayerPrefs, KeepsExactTextsAcrossARelaunch) {
    TestWorld world;
    world.devices.clock.SetZoneOffset(TimeSpan::FromHours(2));
    // Two o'clock in a zone two hours ahead is the Unix epoch itself.
    const DateTime local = DateTime::FromCalendar(1970, 1, 1, 2, 0, 0, DateTime::Kind::Local);
    SetDouble("double", 0.1);
    SetDateTime("date", local);
    SetObjectValue("list", std::vector{1, 2});
    SetObjectValue("none", std::optional<int>());
    // The last argument saves, which also keeps the values set before it; the integer set
    // afterwards is lost in the relaunch.
    SetBool("bool", true, true);
    SetInt("unsaved", 5);
    world.Relaunch();

    EXPECT_EQ(GetString("double"), "0.10000000000000001");
    EXPECT_EQ(GetString("date"), "-8602016068854775808"); // the Unix epoch's ticks, with the top bit set
    EXPECT_EQ(GetString("list"), "[1,2]");
    EXPECT_EQ(GetString("none", "missing"), "");
    EXPECT_EQ(GetInt("bool"), 1);
    EXPECT_FALSE(HasKey("unsaved"));

    EXPECT_EQ(GetDouble("double"), 0.1);
    EXPECT_EQ(GetDateTime("date"), local);
    world.devices.clock.SetZoneOffset({});
    EXPECT_EQ(GetDateTime("date").Hour(), 0);
}

TEST(CustomPlayerPrefs, ReadsDamagedValuesAsTheDefault) {
    TestWorld world;
    for (const char* text : {"", "soon", "1,5", "99999999999999999999x", R"({"a":1})"}) {
        SetString("key", text);
        EXPECT_EQ(GetDouble("key", 7), 7) << text;
        EXPECT_EQ(GetDateTime("key", DateTime::UnixEpoch()), DateTime::UnixEpoch()) << text;
        EXPECT_FALSE(GetObjectValue<std::vector<int>>("key")) << text;
    }
    SetInt("key", 2);
    // The 2 is a readable number, so the default of true is not used, yet it does not count as
    // true.
    EXPECT_FALSE(GetBool("key", true));
}
