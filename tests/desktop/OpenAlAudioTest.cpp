/*
 * Mixes real clips through OpenAL into memory and judges the result by its peak and frequency. The
 * fixture writes a tone of one second to a temporary folder and builds a World on it with the
 * OpenAL device in place. Play starts a source, and Hear advances the world and the device
 * together, one tick at a time, and returns what was mixed.
 */
#include "desktop/audio/OpenAlAudio.h"

#include "core/audio/SoundManager.h"
#include "core/audio/SoundsSourceController.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/HeadlessDevices.h"
#include "engine/scene/SceneObject.h"
#include "sound/OggFile.h"
#include "support/TemporaryFolder.h"
#include "support/TestLog.h"
#include "yaml/YamlData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace desktop;
using namespace engine;

namespace {

constexpr int FRAMES_PER_TICK = OpenAlAudio::MEMORY_SAMPLE_RATE / 60;
constexpr float TONE = 440;                                    // hertz
constexpr float FULL_VOLUME = 0.5f * OpenAlAudio::MASTER_GAIN; // the tone's half of full scale

using Mix = std::vector<StereoFrame>;

float Peak(const Mix& mix) {
    // An int, so that the absolute value of -32768 fits.
    int peak = 0;
    for (const StereoFrame frame : mix)
        peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return static_cast<float>(peak) / 32767;
}

// Counts how often the right channel rises through zero, once for each period. A quarter of a
// second of 440 hertz holds 110 rises, so one missed at the edge shifts the result by 4 hertz; the
// tolerances in the tests allow for that.
float Frequency(const Mix& mix) {
    float rises = 0;
    for (std::size_t i = 1; i < mix.size(); ++i)
        rises += mix[i - 1].right < 0 && mix[i].right >= 0 ? 1.0f : 0.0f;
    return rises * OpenAlAudio::MEMORY_SAMPLE_RATE / static_cast<float>(mix.size());
}

// A world whose sound is mixed into memory, and a clip of one second of a mono tone.
class OpenAlAudioTest : public testing::Test {
protected:
    OpenAlAudioTest() {
        bake::Audio tone(bake::SAMPLE_RATE);
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i].left = tone[i].right = 0.5f * std::sin(bake::TURN * TONE * bake::ToSeconds(i));
        std::filesystem::create_directory(folder / "Resources");
        bake::WriteOgg(folder / "Resources/tone.ogg", tone, false, "");

        Devices devices = headless.All();
        devices.audio = &audio;
        world.emplace(WorldSettings{.contentFolder = folder.Path()}, devices);
    }

    Ref<AudioSource> Play(VoiceSettings settings = {}) {
        const Ref<AudioSource> source = SceneObject::Create("Tone")->AddComponent<AudioSource>();
        source->clip = Resources::Load<AudioClip>("tone");
        source->volume = settings.volume;
        source->pitch = settings.pitch;
        source->isLooping = settings.isLooping;
        source->Play();
        return source;
    }

    Mix Hear(int ticks) {
        Mix mix(static_cast<std::size_t>(ticks * FRAMES_PER_TICK));
        // Ends only because the mix is a whole number of ticks long.
        for (std::span<StereoFrame> rest = mix; !rest.empty(); rest = rest.subspan(FRAMES_PER_TICK)) {
            world->Tick();
            audio.Render(rest.first(FRAMES_PER_TICK));
        }
        return mix;
    }

    TestLog log;
    TemporaryFolder folder;
    HeadlessDevices headless;
    OpenAlAudio audio{OpenAlAudio::Output::Memory};
    // Optional because the clip has to be written and the devices put together before it is built.
    // As the last member it is also destroyed first, while its devices still exist.
    std::optional<World> world;
};

constexpr float SILENCE = 0.001f;

} // namespace

TEST_F(OpenAlAudioTest, PlaysAClipAtItsPitchAndVolumeAndFollowsChanges) {
    const Ref<AudioSource> source = Play();
    EXPECT_FLOAT_EQ(source->clip->Duration(), 1);
    const Mix plain = Hear(15);
    EXPECT_NEAR(Frequency(plain), TONE, 8);
    EXPECT_NEAR(Peak(plain), FULL_VOLUME, 0.03f);

    source->pitch = 1.5f;
    source->volume = 0.25f;
    // Leaves out the moment of the change, so that the next mix holds only the new pitch and
    // volume.
    Hear(2);
    const Mix changed = Hear(15);
    EXPECT_NEAR(Frequency(changed), TONE * 1.5f, 8);
    EXPECT_NEAR(Peak(changed), FULL_VOLUME / 4, 0.01f);
}

TEST_F(OpenAlAudioTest, HoldsItsPlaceWhilePausedAndFreesTheVoiceAtTheEnd) {
    const Ref<AudioSource> source = Play();
    Hear(30);
    source->Pause();
    Hear(1);
    // These 1.5 seconds are longer than the half second left of the clip, so a source that ran on
    // would have finished.
    EXPECT_LT(Peak(Hear(90)), SILENCE);

    source->Resume();
    // Thirty ticks were played before the pause. These bring the clip to about 57 of its 60, so
    // the next two still sound, and three more take it past its end.
    Hear(27);
    EXPECT_NEAR(Peak(Hear(2)), FULL_VOLUME, 0.03f);
    Hear(3);
    EXPECT_LT(Peak(Hear(5)), SILENCE);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(audio.VoiceCount(), 0U);
}

TEST_F(OpenAlAudioTest, LoopsWithoutAGapRecoversFromAStallAndStops) {
    const Ref<AudioSource> source = Play({.isLooping = true});
    // Four seconds cross the seam of the loop several times. The tone fits a whole number of
    // periods into its second, so only a gap would lower the count.
    EXPECT_NEAR(Frequency(Hear(240)), TONE, 1);

    Mix stall(std::size_t{3} * OpenAlAudio::MEMORY_SAMPLE_RATE);
    // Renders three seconds without a single world tick, as when the game hangs.
    audio.Render(stall);
    EXPECT_NEAR(Frequency(Hear(60)), TONE, 3);

    source->SetEnabled(false);
    Hear(2);
    EXPECT_LT(Peak(Hear(5)), SILENCE);
    EXPECT_EQ(audio.VoiceCount(), 0U);
}

TEST_F(OpenAlAudioTest, LimitsAMixThatWouldClip) {
    // The tones start together and in phase, so their heights add up to six times that of one.
    for (int i = 0; i < 6; ++i)
        Play();
    const Mix mix = Hear(30);
    // A clipped wave of this height would spend most of its time at the rails.
    const auto atRails = std::ranges::count_if(mix, [](StereoFrame frame) { return std::abs(frame.left) >= 32700; });
    // The mix must stay loud as well; turning everything far down would not pass.
    EXPECT_GT(Peak(mix), 0.7f);
    EXPECT_LT(atRails, std::ssize(mix) / 10);
}

TEST_F(OpenAlAudioTest, PlaysASoundByItsKeyAtItsConfiguredPitchAndVolume) {
    // The YAML below names these classes, so they are registered first.
    RegisterClasses<SoundManager, SoundsSourceController, SoundConfigsContainer, SoundConfig>();
    Resources::Define("Sounds", bake::ParseYaml(R"(
SoundsSourceController: {}
SoundManager:
  musicController: .
  soundController: .
  containers: [[InGame, {items: {beep: {config: {audioClip: tone, volume: 0.5, pitch: 1.5}}}}]])"));
    Instantiate(Resources::Load<SoundManager>("Sounds"))->PlaySound("beep");
    // At pitch 1.5 half a second uses up 0.75 seconds of the clip, so the tone lasts through the
    // whole mix.
    const Mix mix = Hear(30);
    EXPECT_NEAR(Frequency(mix), TONE * 1.5f, 6);
    EXPECT_NEAR(Peak(mix), FULL_VOLUME * 0.5f, 0.02f);
}
