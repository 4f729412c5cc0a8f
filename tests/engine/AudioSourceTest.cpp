/*
 * Plays clips in a headless world, where the source itself must work out when a sound ends. Ticks
 * stand for the passing time, and a time scale of zero must not stop it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/time/Time.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(AudioSource, EndsOnTimeWithoutADeviceWhateverTheTimeScale) {
    TestWorld world;
    world.Define("sounds/second", "{class: AudioClip, duration: 1}");
    const auto source = world.Spawn<AudioSource>("AudioSource: {clip: sounds/second, pitch: 2}");
    Time::SetTimeScale(0);
    source->Play();
    world.Tick(20);
    source->Pause();
    world.Tick(60);
    source->Resume();
    // At pitch 2 the clip lasts 0.5 s. The 60 paused ticks do not count, so 20 + 9 = 29 ticks
    // leave it playing and 31 end it.
    world.Tick(9);
    EXPECT_TRUE(source->IsPlaying());
    world.Tick(2);
    EXPECT_FALSE(source->IsPlaying());

    source->isLooping = true;
    source->Play();
    world.RunFor(3);
    EXPECT_TRUE(source->IsPlaying());
    source->Owner()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // One for each Play: neither Resume nor the loop's repeats add any.
    EXPECT_EQ(world.devices.audio.TimesPlayed("sounds/second"), 2);
}

TEST(AudioSource, ReportsAnUnreadableClipAndEnds) {
    TestWorld world;
    world.ExpectError("Cannot read the sound");
    const auto source = world.Add<AudioSource>();
    source->clip = AudioClip::FromFile("/dev/null").As<AudioClip>();
    source->Play();
    world.Tick();
    EXPECT_FALSE(source->IsPlaying());
}
