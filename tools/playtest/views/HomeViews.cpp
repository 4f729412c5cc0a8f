/*
 * Shows the home screen with families at various stages, and the story. Most views launch to the
 * menu from a stored save, store a family and only then switch to the home screen; the first story
 * instead interrupts a launch with no matches played.
 */
#include "autoplay/Player.h"
#include "autoplay/SavedFamily.h"
#include "autoplay/SavedGame.h"
#include "engine/host/Screen.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"
#include "progression/stats/GameStatistics.h"
#include "progression/story/HistoryManager.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;

namespace playtest {
namespace {

void LaunchToMenu(Stage& stage) {
    autoplay::SavedGame{.level = 4, .coins = 1250}.Store();
    stage.Launch();
    autoplay::Player([&stage] { stage.Tick(); }).WaitForMenu();
    stage.RunFor(2); // for the splash to fade
}

View AtHome(std::string name, autoplay::SavedFamily family, float seconds, int tapsOnEgg = 0) {
    return {std::move(name), [=](Stage& stage) {
                LaunchToMenu(stage);
                // The family is stored after the launch but before the home screen is shown, so
                // the screen opens on it.
                family.Store();
                GUIScreenManager::Instance()->HideCurrentAndShow(GUIScreenType::Home);
                stage.RunFor(seconds);
                for (int i = 0; i < tapsOnEgg; ++i) {
                    stage.Tap(Screen::Size() / 2);
                    // The first three taps are half a second apart and a fourth gets 2.2 seconds.
                    // Three taps thus take 1.5 seconds and four take 3.7, enough to show what the
                    // last one sets off.
                    stage.RunFor(i < 3 ? 0.5f : 2.2f);
                }
            }};
}

void TapTheFamily(Stage& stage) {
    // Borrows the set-up of a view that is never listed, hence the empty name.
    AtHome("", {.hatched = 5, .isFinishSeen = true}, 2).setUp(stage);
    const Ref<Transform> family =
        GUIScreenManager::Instance()->ScreenByType(GUIScreenType::Home)->GetTransform()->Find("Family");
    for (const char* member : {"Leaves/Heart", "Mother/Heart", "Flamingo/Heart", "Cap/Heart", "Lian/Heart"}) {
        stage.Tap(*family->Find(member)->Owner());
        // The short gap leaves the hearts at different ages: when the last wait ends, the first
        // was tapped 0.6 seconds ago and the fifth 0.12.
        stage.RunFor(0.12f);
    }
}

void ReplayStory(Stage& stage) {
    LaunchToMenu(stage);
    GUIPopupManager::Instance()->ShowPopup(GUIPopupType::HistoryPopup);
    stage.RunFor(1.2f);
}

void FirstStory(Stage& stage) {
    autoplay::SavedGame{.tutorialsDone = 0, .matches = 0}.Store();
    // The flag is cleared before the launch, because a story marked as shown could otherwise be
    // passed over.
    GameStatistics().IsStoryShowed.Set(false);
    stage.Launch();
    stage.RunUntil("the story",
                   [] { return HistoryManager::InstanceIfExist() && HistoryManager::Instance()->IsStoryShowing(); });
    stage.RunFor(2);
}

} // namespace

std::vector<View> HomeViews() {
    // One family serves the three egg views, which differ in the wait and the number of taps.
    const autoplay::SavedFamily due{.hatched = 1, .pending = 1, .secondsIncubated = 1000};
    return {AtHome("Home", {.hatched = 4, .pending = 1}, 2),
            AtHome("HomeWholeFamily", {.hatched = 5, .isFinishSeen = true}, 2),
            AtHome("HomeFirstEgg", {.pending = 1, .isEggNew = true}, 1),
            AtHome("HomePicnic", {.hatched = 5, .isHungry = true, .isFinishSeen = true}, 1.5f),
            {"HomeTapped", TapTheFamily},
            AtHome("EggPopup", due, 3.2f),
            AtHome("EggPopupCracked", due, 3, 3),
            AtHome("EggPopupHatched", due, 3, 4),
            AtHome("GameFinish", {.hatched = 5}, 2.6f),
            {"HistoryPopup", FirstStory},
            {"HistoryPopupReplay", ReplayStory}};
}

} // namespace playtest
