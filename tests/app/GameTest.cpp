#include "app/Game.h"

#include "engine/host/HeadlessDevices.h"
#include "engine/storage/Preferences.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Keeps what it is told of the game's end, and whether each save came while the game ended.
class EndingStorage final : public PreferenceStorage {
public:
    PreferenceValues Load() const override { return saved; }
    void Save(const PreferenceValues& values) override {
        saved = values;
        savesWhileEnding += isEnding ? 1 : 0;
    }
    void SetEnding(bool ending) override { isEnding = ending; }

    PreferenceValues saved;
    bool isEnding = false;
    int savesWhileEnding = 0;
};

} // namespace

// The storage closes after the quit, and its last writes share the quit's wait; a game that plays on must not wait that
// long for a held file at each save.
TEST(Game, LeavesItsStorageEndingFromTheQuitUntilTheGamePlaysOn) {
    TestLog log;
    HeadlessDevices headless;
    EndingStorage preferences;
    EndingStorage serviceData;
    Devices devices = headless.All();
    devices.preferences = &preferences;
    devices.serviceData = &serviceData;
    {
        app::Game game({}, devices);
        app::Game::Launch();
        // The game saves once it is loaded, as it counts the launch.
        for (int tick = 0; tick < 3'600 && preferences.saved.empty(); ++tick)
            game.GetWorld().Tick();
        ASSERT_FALSE(preferences.saved.empty()) << "the game never saved its start";
        Preferences::SetInt("unsaved", 1); // which the quit saves
        game.Quit();
        EXPECT_GT(preferences.savesWhileEnding, 0) << "the quit did not save as the game ends";
        EXPECT_TRUE(preferences.isEnding && serviceData.isEnding) << "the storage plays on once the quit is over";

        game.SetInBackground(false); // as after a quit whose save failed, to ask the player
        EXPECT_FALSE(preferences.isEnding || serviceData.isEnding) << "brought back, the game still waits as it ends";
        game.Quit();
        EXPECT_TRUE(preferences.isEnding);
    }
    app::Game again({}, devices);
    EXPECT_FALSE(preferences.isEnding || serviceData.isEnding) << "a new game on the storage waits as the last ended";
}
