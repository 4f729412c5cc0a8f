#include "autoplay/Player.h"
#include "autoplay/SavedGame.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"

namespace playtest {
namespace {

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
                autoplay::Player player = LaunchOn(stage, {.level = level, .upgradeLevel = 2 * level});
                player.StartMatch();
                player.KickIdeally();
                player.Wait(seconds);
            }};
}

} // namespace

std::vector<View> LevelViews() {
    return {Aiming("Aiming", 0),
            Aiming("FruitRing", 27),
            InFlight("SavannaFlight", 4, 2.8f),
            InFlight("DesertFlight", 8, 2.8f),
            InFlight("JungleFlight", 16, 2.8f),
            InFlight("ForestFlight", 24, 2.8f),
            InFlight("TwilightFlight", 32, 2.8f)};
}

} // namespace playtest
