/*
 * Drives the game shell and judges it by the static events of GameManager, by Time::TimeScale and
 * by the stored preferences. The tests that need a real start or passing frames build a TestGame,
 * while the fixture spawns a disabled shell in a bare TestWorld and calls its methods directly.
 * Handlers go onto the static events before the action that should raise them.
 */
#include "core/shell/GameManager.h"

#include "core/preferences/CustomPlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "support/game/TestGame.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Disabled, so that it does not start the game.
struct GameManagerTest : testing::Test {
    TestWorld world;
    // Declared after world because its initializer spawns into it. The "cache" key listed here is
    // the one that the preferences test expects to lose.
    Ref<GameManager> shell = world.Spawn<GameManager>("GameManager: {enabled: false, prefsForClear: [cache]}");
};

} // namespace

TEST(StartUp, GoesThroughTheSplashAndTheShellsStepsInOrder) {
    std::string trace;
    // The step is captured by value since the handler outlives this call, while trace is shared by
    // reference.
    const auto note = [&](const char* step) { return [&trace, step] { trace += step; }; };
    // The callback subscribes before the start raises its first event, otherwise "awake" would be
    // missing from the trace.
    TestGame game({}, {}, [&](TestWorld&) {
        CustomPlayerPrefs::SetString("application_version", "0.0.1");
        GameManager::OnGameAwake.Add(note("awake "));
        GameManager::OnGamePreLoad.Add(note("pre "));
        GameManager::OnGamePostLoad.Add(note("post "));
        GameManager::OnApplicationVersionChanged.Add(note("version "));
        GameManager::OnLoadFinished.Add(note("finished "));
        GameManager::OnGameSuspend.Add([&](bool isIn, TimeSpan) { trace += isIn ? "away" : "back"; });
    });
    EXPECT_EQ(trace, "awake pre post version finished back");
    EXPECT_FALSE(Scene::Current().Find("Splash"));
    EXPECT_EQ(game.log.Count("Create singleton : GameManager"), 0);
    EXPECT_EQ(CustomPlayerPrefs::GetInt("sessions_count"), 1);
}

TEST(TimeScaleRamp, AdvancesInScaledTimeAndWaitsOutAPause) {
    TestGame game;
    GameManager& shell = *GameManager::Instance();
    int finished = 0;
    shell.ChangeTimeScale(1, 2, 1, [&] { ++finished; });
    shell.PauseGame(true, &shell);
    // Scaled time stands still during the pause, so these two seconds add nothing to the ramp.
    game.RunFor(2);
    EXPECT_EQ(Time::TimeScale(), 0);
    shell.PauseGame(false, &shell);
    game.RunFor(0.5f);
    // The ramp adds scaled seconds to a scale that itself sets their pace, so it grows as e^t:
    // e^0.5 is about 1.65, and 2 is reached after about 0.69 real seconds.
    EXPECT_NEAR(Time::TimeScale(), 1.65f, 0.05f); // e to the power of the real time
    game.RunFor(0.5f);
    EXPECT_EQ(Time::TimeScale(), 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(GameManagerTest, StaysPausedUntilEverySenderLetsGo) {
    std::vector<bool> changes;
    GameManager::OnGamePause.Add([&](bool isPaused) { changes.push_back(isPaused); });
    shell->ChangeTimeScale(0.2f);
    shell->PauseGame(true, shell);
    shell->PauseGame(true, shell->Owner());
    shell->PauseGame(false, shell);
    // A scale set during a pause is kept until the last sender lets go; 0.7 then applies, not the
    // earlier 0.2.
    shell->ChangeTimeScale(0.7f);
    EXPECT_EQ(Time::TimeScale(), 0);
    shell->PauseGame(false, shell->Owner());
    EXPECT_EQ(Time::TimeScale(), 0.7f);
    EXPECT_EQ(changes, (std::vector{true, false}));
}

TEST_F(GameManagerTest, FinishesARampOfNoDurationAtOnce) {
    bool isFinished = false;
    shell->ChangeTimeScale(0.1f, 3, 0, [&] { isFinished = true; });
    EXPECT_TRUE(isFinished);
    EXPECT_EQ(Time::TimeScale(), 3);
}

TEST_F(GameManagerTest, ReportsTheTimeAwayAtTheEndOfTheFrameAndNeverBelowZero) {
    std::vector<int> hoursAway;
    GameManager::OnGameSuspend.Add([&](bool, TimeSpan span) { hoursAway.push_back(span.Hours()); });
    shell->CheckSuspendEvent(true);
    world.devices.clock.Advance(TimeSpan::FromHours(3));
    shell->CheckSuspendEvent(false);
    // Leaving is reported at once with no time; the return has been noted but waits for the tick.
    EXPECT_EQ(hoursAway, (std::vector{0}));
    world.Tick();
    world.devices.clock.Advance(TimeSpan::FromHours(-5));
    shell->CheckSuspendEvent(true);
    EXPECT_EQ(hoursAway, (std::vector{0, 3, 0}));
}

TEST_F(GameManagerTest, ClearsTheListedPreferencesOnlyWhenTheVersionChanges) {
    CustomPlayerPrefs::SetInt("cache", 1);
    shell->CheckApplicationVersion();
    shell->CheckApplicationVersion();
    EXPECT_TRUE(CustomPlayerPrefs::HasKey("cache"));
    CustomPlayerPrefs::SetString("application_version", "0.0.1");
    shell->CheckApplicationVersion();
    EXPECT_FALSE(CustomPlayerPrefs::HasKey("cache"));
}
