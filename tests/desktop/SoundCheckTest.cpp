/*
 * Writes four tones of different loudness as Ogg files into a content folder, opens a world on it
 * and expects the content check to report those that are silent or clip. Files come first, then
 * the world, then the checks.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/host/HeadlessDevices.h"
#include "engine/scene/World.h"
#include "sound/OggFile.h"
#include "support/TemporaryFolder.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Half a second of a tone at a share of full scale, as the bake would write it.
void WriteTone(const std::filesystem::path& file, float amplitude) {
    bake::Audio tone(bake::SAMPLE_RATE / 2);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i].left = tone[i].right = amplitude * std::sin(bake::TURN * 330 * bake::ToSeconds(i));
    bake::WriteOgg(file, tone, false, "");
}

} // namespace

TEST(SoundCheck, FindsASilentOrClippingSoundAndPassesAFairOne) {
    struct Case {
        const char* name;
        float amplitude;
        const char* fault; // nullptr when it passes
    };
    const Case cases[] = {
        {"fair", 0.25f, nullptr},
        {"whisper", 0.0002f, "silent"},
        {"nothing", 0, "silent"},
        {"blare", 1.6f, "clips"},
    };

    TestLog log;
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "Resources");
    for (const Case& sound : cases)
        WriteTone(folder / "Resources/" + sound.name + ".ogg", sound.amplitude);
    HeadlessDevices headless;
    World world(WorldSettings{.contentFolder = folder.Path()}, headless.All());

    for (const Case& sound : cases) {
        // A new check for each sound, so that errors do not add up; ElementsAre demands exactly
        // one.
        ContentCheck check;
        check.CheckResource(sound.name);
        if (sound.fault)
            EXPECT_THAT(check.Errors(), ElementsAre(HasSubstr(sound.fault))) << sound.name;
        else
            EXPECT_THAT(check.Errors(), IsEmpty()) << sound.name;
    }
}
