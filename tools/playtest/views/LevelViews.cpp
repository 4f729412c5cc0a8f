/*
 * Builds views of a match: aiming, in flight, and on a second shot. Each view pairs a name with a
 * closure that does nothing until it is handed a stage. The closure then stores a saved game,
 * launches, and plays through a Player whose ticks advance that same stage.
 */
#include "autoplay/Player.h"
#include "autoplay/SavedGame.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"

namespace playtest {
namespace {

// The save is stored before the launch, so that it is there when the game starts. The returned
// player holds a reference to the stage and must not outlive it.
autoplay::Player LaunchOn(Stage& stage, const autoplay::SavedGame& saved) {
    saved.Store();
    stage.Launch();
    return autoplay::Player([&stage] { stage.Tick(); });
}

View Aiming(std::string name, int level) {
    return {std::move(name), [level](Stage& stage) {
                autoplay::Player player = LaunchOn(stage, {.level = level});
                player.StartMatch();
                player.Wait(1.3f);
            }};
}

View InFlight(std::string name, int level, float seconds) {
    return {std::move(name), [level, seconds](Stage& stage) {
                // The upgrade level follows the level: 16 gives 32.
                autoplay::Player player = LaunchOn(stage, {.level = level, .upgradeLevel = 2 * level});
                player.StartMatch();
                player.KickIdeally();
                player.Wait(seconds);
            }};
}

View SecondShot(std::string name, int level) {
    return {std::move(name), [level](Stage& stage) {
                autoplay::Player player = LaunchOn(stage, {.level = level});
                player.StartMatch();
                player.Kick({.elevation = 30, .force = 0.4f});
                // The first shot has to end and aiming has to return before the second kick. The
                // view stops right at that kick, with no wait after it.
                player.WaitForStop();
                player.WaitForAim();
                player.KickIdeally();
            }};
}

void PickFruit(Stage& stage) {
    autoplay::Player player = LaunchOn(stage, {.level = 27});
    player.StartMatch();
    player.Wait(1.3f);
    player.Kick(player.FruitAim());
}

} // namespace

std::vector<View> LevelViews() {
    return {Aiming("Aiming", 0),
            Aiming("FruitRing", 27),
            {"FruitPicking", &PickFruit},
            SecondShot("Airship", 24),
            InFlight("SavannaFlight", 4, 2.8f),
            InFlight("DesertFlight", 8, 2.8f),
            InFlight("JungleFlight", 16, 2.8f),
            InFlight("ForestFlight", 24, 2.8f),
            InFlight("TwilightFlight", 32, 2.8f)};
}

} // namespace playtest
