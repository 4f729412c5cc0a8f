/*
 * Stages popups, lessons and results over a match that is really being played. InMatch carries the
 * common course: store a save, launch, start the match, wait, run the given act, and let it
 * settle. The hole arrow goes its own way, because it is caught during the tutorial's opening,
 * before a player would take aim.
 */
#include "autoplay/Player.h"
#include "autoplay/SavedGame.h"
#include "core/shell/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "level/LevelManager.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"
#include "progression/missions/MissionsManager.h"
#include "progression/stats/StatsManager.h"
#include "screens/ingame/GUIGameScreen.h"
#include "screens/ingame/GUIRevivePopup.h"
#include "screens/ingame/GUITutorialSubScreen.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;
using autoplay::Player;

namespace playtest {

namespace {

using Lesson = GUITutorialSubScreen::AnimatedTutorialType;

// Plays until the bear takes aim, stages something, and lets it settle.
View InMatch(std::string name, autoplay::SavedGame saved, float seconds, std::function<void(Player&)> act) {
    // The save and the act are moved into the view and kept there, so the view can be run long
    // after this function has returned.
    return {std::move(name), [saved = std::move(saved), seconds, act = std::move(act)](Stage& stage) {
                saved.Store();
                stage.Launch();
                Player player([&stage] { stage.Tick(); });
                player.StartMatch();
                player.Wait(1);
                act(player);
                player.Wait(seconds);
            }};
}

void Open(GUIPopupType type) {
    GUIPopupManager::Instance()->ShowPopup(type);
}

View Revive(std::string name, bool isFree) {
    return InMatch(std::move(name), {.freeRevives = 3}, 1.8f, [isFree](Player&) {
        Open(GUIPopupType::RevivePopup);
        // The popup is looked up and initialised after it has been shown; the flag then decides
        // between the free form and the one for a video.
        GUIPopupManager::Instance()->PopupByType<GUIRevivePopup>(GUIPopupType::RevivePopup)->Init(isFree);
    });
}

View Tutorial(std::string name, ControlType control, Lesson lesson) {
    return InMatch(std::move(name), {}, 1.9f, [=](Player&) {
        // The match was launched with the control type it had, so this setting is written just
        // ahead of the lesson that is to be shown for it.
        CustomPlayerPrefs::SetInt("current_cickcontroller_type", static_cast<int>(control));
        // In the game a lesson holds the match before the hint of the aim is due; here the match is already on.
        LevelManager::Instance()->ShowMiniHelp(false);
        const auto screen = GUIScreenManager::Instance()->ScreenByType<GUIGameScreen>(GUIScreenType::Game);
        screen->Tutorial()->ShowAnimatedTutorial(lesson);
    });
}

View Result(std::string name, autoplay::SavedGame saved, std::optional<autoplay::Aim> aim = {}) {
    return InMatch(std::move(name), std::move(saved), 2.6f, [aim](Player& player) {
        const Ref<LevelManager> level = LevelManager::Instance();
        // A level may take several shots. Each round waits for the aim, kicks, and goes on when
        // either the next shot or the finish is reached, so the loop ends with the level however
        // many shots that takes.
        while (level->CurrentLevelState() != LevelState::LevelFinish) {
            player.WaitForAim();
            // Without a given aim the ideal one is asked for anew at each shot, since the position
            // changes between them. A given aim is repeated for every shot.
            player.Kick(aim.value_or(player.IdealAim()));
            player.WaitUntil("the next shot or the finish", [level] {
                return level->CurrentLevelState() == LevelState::WaitingKickInGame ||
                       level->CurrentLevelState() == LevelState::LevelFinish;
            });
        }
        // The finish comes before its popup, so the settling time starts to count only from the
        // popup.
        player.WaitUntil("the result", [] { return GUIPopupManager::Instance()->IsAnyPopupShowing(); });
    });
}

void ShowEverything(Player& player) {
    player.KickIdeally();
    player.WaitForStop();
    // The next aim is awaited so that the chest and the mission appear together over a match at
    // rest, after a kick has given it some progress.
    player.WaitForAim();
    StatsManager::GameStats().SetIsGameChestGot(true);
    // Raising the event announces the first current mission without its goal being met. There must
    // be at least one mission, as at(0) demands an element.
    MissionsManager::OnMissionReached.Raise(MissionsManager::Instance()->CurrentMissions().at(0));
}

void ShowHoleArrow(Stage& stage) {
    autoplay::SavedGame{.tutorialsDone = 0, .matches = 0}.Store();
    stage.Launch();
    stage.RunUntil("the look at the hole", [] {
        const Ref<LevelManager> level = LevelManager::InstanceIfExist();
        // The manager is absent in the first ticks, so the pointer is tested before its state is
        // read.
        return level && level->CurrentLevelState() == LevelState::TutorialInit;
    });
    stage.RunFor(1.5f);
}

} // namespace

std::vector<View> IngameViews() {
    // The offline money is staged by raising the suspend event with three hours, so no time has to
    // pass. The lost level repeats a steep shot at half force until the level finishes.
    return {
        InMatch("Game", {.level = 6, .matches = 21}, 1, ShowEverything),
        InMatch("Pause", {}, 1, [](Player&) { Open(GUIPopupType::Pause); }),
        InMatch("GameChest", {}, 1.5f, [](Player&) { Open(GUIPopupType::GameChest); }),
        InMatch("MoneyOffline", {}, 1.4f,
                [](Player&) { GameManager::OnGameSuspend.Raise(false, TimeSpan::FromHours(3)); }),
        Revive("RevivePopup", true),
        Revive("RevivePopupForVideo", false),
        Result("LevelProgressPopup", {.level = 1, .upgradeLevel = 12}),
        Result("LevelProgressPopupLost", {.level = 12}, autoplay::Aim{.elevation = 75, .force = 0.5f}),
        Result("LevelProgressPopupFruit", {.level = 10}),
        {"HoleArrow", ShowHoleArrow},
        Tutorial("DragLesson", ControlType::ParabolicTrajectory, Lesson::BitForceChoose),
        Tutorial("DragHoleLesson", ControlType::ParabolicTrajectory, Lesson::ComeInHole),
        Tutorial("TapLesson", ControlType::SimpleArrow, Lesson::BitForceChoose),
        Tutorial("TapHoleLesson", ControlType::SimpleArrow, Lesson::ComeInHole),
    };
}

} // namespace playtest
