/*
 * Brings a match to the moment where a movement of the bear or the flying character begins. Launch
 * stores the save and the control type, starts the game and returns a player that ticks the stage;
 * the views then go on with that player or with raw touches on the stage.
 */
#include "autoplay/Player.h"
#include "autoplay/SavedGame.h"
#include "core/preferences/CustomPlayerPrefs.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "level/generator/ObstacleGenerator.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float SPLASH_TIME = 1.5f; // seconds
constexpr Vector2 FINGER{900, 800};
constexpr Vector2 PULL{270, -320};

// The save and the control type are written before the stage launches, so the game starts with
// them. The returned player holds a reference to the stage and must not outlive it.
autoplay::Player Launch(Stage& stage, ControlType control = ControlType::ParabolicTrajectory,
                        const autoplay::SavedGame& saved = {}) {
    saved.Store();
    CustomPlayerPrefs::SetInt("current_cickcontroller_type", static_cast<int>(control));
    stage.Launch();
    autoplay::Player player([&stage] { stage.Tick(); });
    player.WaitUntil("the bear", [] {
        // The manager may not exist during the first ticks, so it is tested before its instance is
        // used.
        return LevelManager::InstanceIfExist() && LevelManager::Instance()->CurrentBeatingCharacter();
    });
    player.Wait(SPLASH_TIME);
    return player;
}

void DrawSlingshot(Stage& stage) {
    Launch(stage).WaitForMenu();
    stage.Press(FINGER);
    // The finger goes from (900, 800) to (1170, 480) and stays down, which leaves the slingshot
    // drawn for the views that build on this.
    stage.Move(FINGER + PULL);
    stage.RunFor(1.2f);
}

// Over an empty track.
View Landing(std::string name, float elevation, FlyingCharacterState state) {
    return {std::move(name), [=](Stage& stage) {
                autoplay::Player player = Launch(stage);
                player.StartMatch();
                // The track is cleared after the match has started and before the kick, so that no
                // obstacle placed by then disturbs the flight.
                ObstacleGenerator::Instance()->Clear();
                player.Kick({elevation});
                // The wait ends on the tick that reaches the state, which leaves the movement
                // itself still to be seen.
                player.WaitUntil(EnumName(state), [state] {
                    return LevelManager::Instance()->CurrentFlyingCharacter()->CurrentFlyingCharacterState() == state;
                });
            }};
}

} // namespace

// Each of these is the start of a movement: see it with --frames.
std::vector<View> FlightViews() {
    return {
        {"BearMeetsFlamingo", [](Stage& stage) { Launch(stage); }},
        {"BearArrivesByCart",
         [](Stage& stage) { Launch(stage, ControlType::ParabolicTrajectory, {.isLevelNew = true}); }},
        {"AimArrow", [](Stage& stage) { Launch(stage, ControlType::SimpleArrow).StartMatch(); }},
        {"AimSlingshot", &DrawSlingshot},
        {"AimBesideGuide",
         [](Stage& stage) {
             DrawSlingshot(stage);
             LevelManager::Instance()->CurrentBeatingCharacter()->CurrentKickController()->SetSettingsInIdealPart(true,
                                                                                                                  1, 1);
         }},
        {"Swing",
         [](Stage& stage) {
             DrawSlingshot(stage);
             // Released where the pull ended, so the aim does not change at the last moment.
             stage.Release(FINGER + PULL);
         }},
        {"IdealKick",
         [](Stage& stage) {
             autoplay::Player player = Launch(stage, ControlType::SimpleArrow);
             player.StartMatch();
             player.WaitUntil("the ideal window", [] {
                 return LevelManager::Instance()->CurrentBeatingCharacter()->CurrentKickController()->IsInIdeal();
             });
             // The tap follows directly on the wait, with no tick between them that could carry
             // the aim out of the window.
             stage.Tap(FINGER);
         }},
        Landing("Bounce", 55, FlyingCharacterState::Flying),
        Landing("RollAndSlide", 20, FlyingCharacterState::Rolling),
        Landing("BearComesBack", 45, FlyingCharacterState::Result),
    };
}

} // namespace playtest
