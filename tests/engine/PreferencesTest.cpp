#include "engine/storage/Preferences.h"

#include "engine/storage/PreferenceTable.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Preferences, KeepsOnlyWhatWasSavedAndReadsItOnlyAsItsOwnKind) {
    TestWorld world;
    Preferences::SetInt("coins", 5);
    Preferences::Save();
    Preferences::SetInt("coins", 6);
    world.Relaunch();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
    EXPECT_EQ(Preferences::GetFloat("coins", 1.5f), 1.5f);
    EXPECT_EQ(Preferences::GetString("coins", "none"), "none");

    ServiceData().Set("rank", 3);
    ServiceData().Save();
    Preferences::DeleteAll();
    Preferences::Save();
    world.Relaunch();
    EXPECT_FALSE(Preferences::HasKey("coins"));
    EXPECT_EQ(ServiceData().Get<int>("rank"), 3);
}

TEST(Preferences, ReportsAFailingSaveOnceAndRetriesUntilItWorks) {
    TestWorld world;
    world.devices.preferences.isFull = true;
    Preferences::SetInt("coins", 5);
    Preferences::Save();
    world.RunFor(12);
    EXPECT_EQ(Application::TakeNotices().size(), 1U);

    world.devices.preferences.isFull = false;
    world.RunFor(12);
    EXPECT_EQ(world.devices.preferences.saveCount, 1);
    world.Relaunch();
    EXPECT_EQ(Preferences::GetInt("coins"), 5);
}
