/*
 * Checks that an error thrown in a tick ends the game with a message for the player, and that
 * progress made just before it is saved. The sound device throws from its Update while the main
 * loop runs; the helper catches the resulting FatalError and returns its text, which the tests
 * compare, and the first test also looks into the headless preferences.
 */
#include "app/program/MainLoop.h"

#include "app/Game.h"
#include "app/program/FatalError.h"
#include "engine/host/HeadlessDevices.h"
#include "engine/storage/Preferences.h"
#include "level/LevelManager.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr std::string_view PROGRESS = "progress made in the failing tick";

// A sound device that fails once the game has loaded its first level, just after the game has made progress that only
// the save before the error can keep.
template <class Error>
class FailingAudio final : public AudioDevice {
public:
    explicit FailingAudio(Error error) : error(std::move(error)) {}

    VoiceId Start(const AudioClip&, VoiceSettings) override { return static_cast<VoiceId>(++voiceCount); }
    void Update() override {
        constexpr int MAX_TICKS = 60 * 60;
        // Ends the run with an error that matches no expected message, rather than letting it go
        // on for ever when no level loads.
        if (++ticks > MAX_TICKS)
            throw std::logic_error("the game never loaded its first level");
        if (!LevelManager::InstanceIfExist() || !LevelManager::Instance()->CurrentFlyingCharacter())
            return;
        Preferences::SetInt(PROGRESS, 1);
        throw error;
    }

private:
    // Held in its own type, so that a bad_alloc is thrown as one; a std::exception member would
    // slice it and lose its kind and text.
    Error error;
    int ticks = 0;
    std::uint64_t voiceCount = 0;
};

// Runs the launched game in a window until the sound device's error ends it, and returns what the player is told.
template <class Error>
std::string PlayUntilTheSoundFails(HeadlessDevices& headless, Error error) {
    // Declared before the game, which reaches it through a pointer, so that it is destroyed after
    // the game.
    FailingAudio audio(std::move(error));
    Devices devices = headless.All();
    devices.audio = &audio;
    desktop::Window window({.width = 320, .height = 180, .isOffscreen = true});
    app::Game game({}, devices);
    app::Game::Launch();
    app::Verdict verdict;
    try {
        app::MainLoop(game, window, verdict).Run();
    } catch (const app::FatalError& end) {
        return end.what();
    }
    ADD_FAILURE() << "the game went on past its error, or ended it with another";
    return {};
}

} // namespace

TEST(MainLoop, SavesTheProgressBeforeAnErrorFromATickEndsTheGameAndSaysWhatHappened) {
    // Each error type makes its own template instance, so the runs are wrapped in functions that
    // share one signature.
    const struct {
        std::function<std::string(HeadlessDevices&)> play;
        const char* told;
    } cases[] = {
        {[](HeadlessDevices& headless) { return PlayUntilTheSoundFails(headless, std::bad_alloc()); },
         "The game ran out of memory (std::bad_alloc)."},
        {[](HeadlessDevices& headless) {
             return PlayUntilTheSoundFails(headless, std::runtime_error("the sound card went away"));
         },
         "The game ran into an error that it cannot go on from (the sound card went away)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        TestLog log;
        // New for each case, or the progress saved by the first could let the second pass.
        HeadlessDevices headless;
        EXPECT_EQ(c.play(headless), c.told);
        EXPECT_TRUE(headless.preferences.saved.contains(PROGRESS)) << "the progress was lost";
    }
}

TEST(MainLoop, SaysSoWhenTheSaveBeforeAnErrorFailsToo) {
    TestLog log;
    log.ExpectError("could not be saved");
    HeadlessDevices headless;
    // The save before the error now fails, which adds a second line to the message and must not
    // displace the first.
    headless.preferences.isFull = true;
    EXPECT_EQ(PlayUntilTheSoundFails(headless, std::bad_alloc()),
              "The game ran out of memory (std::bad_alloc).\nYour progress since the last save could not be saved "
              "either: the disk that holds the profile folder is full.");
}
