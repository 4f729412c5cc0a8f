/*
 * Runs the game's preferences and the separate service store against fake storage that can be made
 * full. Setting a value changes it only in memory; a save writes it out, and a relaunch shows what
 * really reached the storage. Further tests cover reading one kind of number as the other, and how
 * a failed save is reported and retried.
 */
#include "engine/storage/Preferences.h"

#include "engine/storage/PreferenceTable.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(Preferences, KeepsOnlyWhatWasSavedAndReadsANumberOnlyAsANumber) {
    TestWorld world;
    Preferences::SetInt("coins", 5);
    Preferences::Save();
    // Never saved, so the relaunch brings back 5.
    Preferences::SetInt("coins", 6);
    world.Relaunch();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    EXPECT_EQ(Preferences::GetString("coins", "none"), "none");
    Preferences::SetString("name", "7");
    // Text that looks like a number is still text, so the default is returned.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
    EXPECT_EQ(Preferences::GetFloat("name", 1.5f), 1.5f);

    ServiceData().Set("rank", 3);
    ServiceData().Save();
    // Clears the game's own store only: the rank below must outlive it.
    Preferences::DeleteAll();
    Preferences::Save();
    world.Relaunch();
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_EQ(ServiceData().Get<int>("rank"), 3);
}

// As a save edited by hand may hold them: a number is its value, whichever kind it was written as.
TEST(Preferences, ReadsAnIntAsAFloatAndAFloatAsTheNearestInt) {
    constexpr float INF = std::numeric_limits<float>::infinity();
    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int LEAST = std::numeric_limits<int>::min();
    // A float is rounded to the nearest int and held within its range, so 3e38 gives the largest
    // one; the halfway -2.5 gives -2. NaN has no nearest int and yields the default, -1. The
    // largest int reads as 2147483648 because a float cannot hold 2147483647.
    const struct {
        PreferenceValue stored;
        int asInt;
        float asFloat;
    } cases[] = {{5, 5, 5},          {-3, -3, -3},         {MOST, MOST, 2147483648.f}, {3.0f, 3, 3},  {2.6f, 3, 2.6f},
                 {-2.5f, -2, -2.5f}, {3e38f, MOST, 3e38f}, {-INF, LEAST, -INF},        {NAN, -1, NAN}};
    TestWorld world;
    for (const auto& c : cases) {
        if (const int* stored = std::get_if<int>(&c.stored))
            Preferences::SetInt("count", *stored);
        else
            Preferences::SetFloat("count", std::get<float>(c.stored));
        EXPECT_EQ(Preferences::GetInt("count", -1), c.asInt) << c.asFloat;
        if (std::isnan(c.asFloat))
            EXPECT_TRUE(std::isnan(Preferences::GetFloat("count"))) << "read as it was written";
        else
            EXPECT_EQ(Preferences::GetFloat("count", -1), c.asFloat) << c.asInt;
    }
}

TEST(Preferences, ReportsAFailingSaveOnceAndRetriesUntilItWorks) {
    TestWorld world;
    world.devices.preferences.isFull = true;
    Preferences::SetInt("coins", 5);
    Preferences::Save();
    // However often the save is tried in this time, the player gets a single notice.
    world.RunFor(12);
    EXPECT_EQ(Application::TakeNotices().size(), 1U);

    world.devices.preferences.isFull = false;
    // No second call to Save: the world's own retry must write the coins once there is room.
    world.RunFor(12);
    EXPECT_EQ(world.devices.preferences.saveCount, 1);
    world.Relaunch();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}

// What the game asks about at the end: a failure in either store, until a save of it has worked.
TEST(Preferences, SaysWhyEitherStoreIsLeftUnsaved) {
    TestWorld world;
    EXPECT_EQ(Preferences::SaveFailure(), "");
    world.devices.serviceData.isFull = true;
    ServiceData().Set("rank", 3);
    ServiceData().Save();
    EXPECT_EQ(Preferences::SaveFailure(), "the storage is full");
    ASSERT_NE(Preferences::WhyUnsaved(), nullptr);
    EXPECT_EQ(Preferences::WhyUnsaved()->obstacle, SaveObstacle::FullDisk) << "as the storage tells it";
    world.devices.serviceData.isFull = false;
    world.devices.preferences.isFull = true;
    Preferences::SetInt("coins", 5);
    Preferences::Save();
    // This clears the service store's failure, so the one still told below can only be that of the
    // preferences.
    ServiceData().Save();
    EXPECT_EQ(Preferences::SaveFailure(), "the storage is full") << "the game's own store";
    world.devices.preferences.isFull = false;
    Preferences::Save();
    EXPECT_EQ(Preferences::SaveFailure(), "");
    EXPECT_EQ(Preferences::WhyUnsaved(), nullptr);
}
