/*
 * Bakes sound recipes written as YAML and checks both the audio and the bookkeeping. Tests of the
 * sound itself render one recipe in memory and measure its samples, without making a clip. The
 * others run the whole bake into a clips folder inside the fixture's temporary folder and look at
 * the report and the bytes of the clips. Successive bakes in a test share that folder, so each one
 * sees what the last left behind.
 */
#include "sound/SoundBake.h"

#include "sound/Mastering.h"
#include "sound/RecipeBook.h"
#include "sound/Renderer.h"
#include "sound/Sampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

namespace fs = std::filesystem;

class SoundBake : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it chose over the Xs, so it needs a string of its own to change.
        std::string pattern = testing::TempDir() + "sound-bake-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }

    void TearDown() override { fs::remove_all(folder); }

    // Replaces the recipes but keeps the clips of earlier calls. The stream is a temporary, closed
    // at the end of its statement, so the text is on disk before the bake reads it.
    SoundBakeReport Bake(const std::string& yaml, const std::string& toolVersion = "1") {
        std::ofstream(folder / "test.yaml") << yaml;
        return BakeSounds({folder, folder / "clips", FLIGHTLESS_SOUND_FONT, toolVersion});
    }

    Audio RenderFirst(const std::string& yaml) {
        std::ofstream(folder / "test.yaml") << yaml;
        Sampler sampler(FLIGHTLESS_SOUND_FONT);
        return Render(ReadRecipes(folder).front(), sampler);
    }

    // Empty when there is no such clip.
    std::string ClipBytes(const std::string& name) const {
        std::ostringstream bytes;
        bytes << std::ifstream(folder / "clips" / (name + ".ogg"), std::ios::binary).rdbuf();
        return bytes.str();
    }

    fs::path folder;
};

// Counts the rises through zero in the left channel, one for each cycle of a plain wave.
int CountCycles(const Audio& audio) {
    int cycles = 0;
    for (std::size_t i = 1; i < audio.size(); ++i)
        cycles += audio[i - 1].left < 0 && audio[i].left >= 0;
    return cycles;
}

TEST_F(SoundBake, AVariantPlaysAtItsSpeedAndLoudnessWithoutClicks) {
    const Audio audio = RenderFirst("Beep: {wave: sine, pitch: 200, length: 1}\n"
                                    "beep: {like: Beep, pitch: 250, speed: 2, loudness: -26}");
    // Speed 2 halves the second and doubles the pitch to 500, which gives 250 cycles in 0.5
    // seconds. A loudness of -26 dB is an average level of about 0.05, and a sine peaks at the
    // square root of 2 times that. The first and last samples are silent, so the clip cannot
    // click.
    EXPECT_NEAR(ToSeconds(audio.size()), 0.5, 0.002);
    EXPECT_NEAR(CountCycles(audio), 250, 1);
    EXPECT_NEAR(Peak(audio), 0.05 * std::sqrt(2), 0.01);
    EXPECT_EQ(Peak(audio.front()), 0);
    EXPECT_EQ(Peak(audio.back()), 0);
}

TEST_F(SoundBake, HoldsPeaksUnderTheCeiling) {
    const Audio audio = RenderFirst("knock: {wave: sine, pitch: 500, length: 0.1, gain: hit}");
    EXPECT_NEAR(Peak(audio), PEAK_CEILING, 1e-5);
}

TEST_F(SoundBake, ALoopCarriesItsTailOverTheSeam) {
    const Audio audio = RenderFirst("hum: {wave: sine, pitch: 102.5, length: 0.9, gain: hold, loop: 0.5}");
    // Half a second at 44100 samples a second. The pitch makes 51.25 cycles in that time, so a
    // plain cut would jump at the seam. The 0.4 seconds left over are laid over the start, which
    // is why the first sample is not silent.
    ASSERT_EQ(audio.size(), 22050u);
    EXPECT_GT(Peak(audio.front()), 0.05f);
    EXPECT_LT(Peak(audio.front() - audio.back()), 0.002f);
}

TEST_F(SoundBake, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    const std::string sounds = "a: {layers: [{like: Part}]}\nb: {wave: noise, length: 0.2}\n";
    const std::string low = "Part: {wave: saw, pitch: 200, length: 0.2}\n";
    const std::string high = "Part: {wave: saw, pitch: 400, length: 0.2}\n";

    // Part is there for other recipes to use: its capital letter keeps it from becoming a clip.
    EXPECT_EQ(Bake(sounds + low + "c: {like: b}").baked, 3);
    EXPECT_NE(ClipBytes("c"), "");
    EXPECT_EQ(ClipBytes("Part"), "");

    EXPECT_EQ(Bake("# A remark.\n" + sounds + low).unchanged, 2);
    EXPECT_EQ(ClipBytes("c"), "");

    // Only Part changed, but "a" is made of it and must be baked again, while "b" is left alone.
    EXPECT_EQ(Bake(sounds + high).baked, 1);
    std::ofstream(folder / "clips" / "b.ogg") << "damaged";
    EXPECT_EQ(Bake(sounds + high).baked, 1);
    EXPECT_EQ(Bake(sounds + high, "2").baked, 2);
}

TEST_F(SoundBake, TheSameRecipeGivesTheSameBytes) {
    const std::string yaml = "a: {layers: [{play: kalimba, notes: C5 G5}, {say: ha, pitch: 300, length: 0.3}]}\n"
                             "b: {play: kalimba, notes: E5}";
    ASSERT_EQ(Bake(yaml).baked, 2);
    const std::string first = ClipBytes("a");
    // Removing one clip makes the next run render it alone, so nothing left over from rendering
    // "b" may affect it.
    fs::remove(folder / "clips" / "a.ogg");
    ASSERT_EQ(Bake(yaml).baked, 1);
    EXPECT_TRUE(ClipBytes("a") == first);
}

TEST_F(SoundBake, AFaultNamesItsLineAndWhatWasExpected) {
    // Each fault stands on the second line, under a good recipe. Nine notes in bars of eight put
    // the bar line after step 1 of bar 2. A sine at -1 dB averages 0.89 and would peak near 1.26,
    // above full scale.
    const struct {
        const char* secondLine;
        const char* message;
    } cases[] = {
        {"a: {like: Ok, lenght: 1}", "unknown field 'lenght', expected one of"},
        {"a: {like: Ok, wave: sinus}", "expected one of noise, saw, sine, square, triangle, found 'sinus'"},
        {"a: {like: Ok, pitch: [200, 0]}", "expected a number from 10 to 18000, found '0'"},
        {"a: {like: Ok, pitch: {0.5: 200, 0.2: 300}}", "expected a number from 0.5 to 1"},
        {"a: {wave: sine, pitch: 200}", "expected the field 'length'"},
        {"a: {like: Missing}", "expected the name of a recipe"},
        {"a: {layers: [{like: a}]}", "expected a recipe that is not made of itself"},
        {"Ok: {wave: noise, length: 1}", "expected a name other than that of the recipe at"},
        {"a: {say: '42', pitch: 200, length: 1}", "expected only spaces, commas and letters"},
        {"a: {play: flute, notes: C4 H4}", "expected a note such as F#4 or a drum, found 'H4'"},
        {"a: {play: flute, notes: (C4)*9 |}", "expected 8 steps to a bar, found a bar line after step 1 of bar 2"},
        {"a: {like: Ok, gain: [0, 0]}", "'a' is silent"},
        {"a: {like: Ok, loudness: -1}", "'a' would clip"},
        {"a: {like: Ok]", ""},
    };
    for (const auto& c : cases) {
        const SoundBakeReport report = Bake(std::string("Ok: {wave: sine, pitch: 200, length: 0.2}\n") + c.secondLine);
        ASSERT_EQ(report.errors.size(), 1u) << c.secondLine;
        EXPECT_PRED_FORMAT2(testing::IsSubstring, std::string("test.yaml:2: ") + c.message, report.errors[0]);
    }
}

} // namespace
} // namespace bake
