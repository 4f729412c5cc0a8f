/*
 * Plays sounds through a SoundManager spawned from a template into a fresh TestWorld. A test reads
 * the result from the Guid that comes back, which is empty when a sound was refused, or from how
 * often the audio device of the world has played a clip. RunFor lets time pass, so that sounds can
 * end or be held.
 */
#include "core/audio/SoundManager.h"

#include "core/audio/AudioKeys.h"
#include "core/shell/GameManager.h"
#include "support/TestWorld.h"
#include "ui/input/spxUIItem.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace AudioKeys;

namespace {

struct SoundManagerTest : testing::Test {
    bool Starts(std::string_view key, bool isLooping = false) { return !sounds->PlaySound(key, isLooping).IsEmpty(); }

    TestWorld world;
    // Declared after the world, because members are initialised in order and this one is spawned
    // into it.
    Ref<SoundManager> sounds = world.Spawn<SoundManager>("extends: templates/managers/SoundManager");
};

} // namespace

TEST_F(SoundManagerTest, HasSixVoicesForSoundsApartFromTheMusic) {
    const Guid first = sounds->PlaySound(PENGUIN_ROLLING, true);
    // With the first sound these fill all six voices; since they loop, none comes free until one
    // is stopped.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Starts(PENGUIN_ROLLING, true));
    world.RunFor(10);
    EXPECT_FALSE(Starts(BAT_PUNCH));
    sounds->PlayMusic(MAIN_THEME);
    EXPECT_EQ(world.devices.audio.TimesPlayed("sounds/main_theme"), 1);
    sounds->StopSound(first);
    EXPECT_TRUE(Starts(BAT_PUNCH));
}

TEST_F(SoundManagerTest, AMutedCategoryHoldsItsSoundsAndStartsNoMore) {
    const Guid punch = sounds->PlaySound(BAT_PUNCH);
    sounds->MuteSoundsForCategory(MusicCategory::InGame);
    world.RunFor(10);
    // The same ten seconds do end the punch once the category is unmuted, so it is the mute that
    // keeps it active here.
    EXPECT_TRUE(sounds->IsPlaybackActive(punch));
    EXPECT_FALSE(Starts(BAT_PUNCH));
    sounds->UnmuteSoundsForCategory(MusicCategory::InGame);
    world.RunFor(10);
    EXPECT_FALSE(sounds->IsPlaybackActive(punch));
}

TEST_F(SoundManagerTest, OnlyClicksAndTheLikeStartWhileTheGameIsPaused) {
    world.Spawn<GameManager>("GameManager: {enabled: false}")->PauseGame(true, sounds);
    EXPECT_FALSE(Starts(BAT_PUNCH));
    spxUIItem::OnStaticClick.Raise(UISoundType::Button);
    EXPECT_EQ(world.devices.audio.TimesPlayed("sounds/button_press"), 1);
}

TEST_F(SoundManagerTest, SwitchingSoundsOffSilencesTheMusicTooAndIsSaved) {
    const Guid punch = sounds->PlaySound(BAT_PUNCH);
    sounds->SetIsSoundsEnabled(false);
    EXPECT_FALSE(sounds->IsPlaybackActive(punch));
    // The manager spawned next is a new one, so its silence has to come from the saved setting.
    world.Relaunch();
    world.Spawn<SoundManager>("extends: templates/managers/SoundManager")->PlayMusic(MAIN_THEME);
    EXPECT_EQ(world.devices.audio.TimesPlayed("sounds/main_theme"), 0);
}

TEST_F(SoundManagerTest, IgnoresABlankKeyAndRefusesAnUnknownOne) {
    EXPECT_FALSE(Starts("  "));
    EXPECT_THROW(sounds->PlaySound("kazoo"), std::invalid_argument);
}
