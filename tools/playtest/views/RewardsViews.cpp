/*
 * Builds views of the map, the piñata, the daily gift and the roulette. They share one launch
 * helper that stores a save, starts the game and waits until the menu is up and clear. Each view
 * then opens its popup or screen and runs for a chosen time, which decides the moment that is
 * seen.
 */
#include "autoplay/Player.h"
#include "autoplay/SavedGame.h"
#include "engine/host/Screen.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"
#include "progression/rewards/GiftManager.h"
#include "progression/rewards/PinataManager.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;

namespace playtest {
namespace {

// The player here is a temporary that serves just for the wait; afterwards the views drive the
// stage directly.
void LaunchAtLevel(Stage& stage, int level, int upgradeLevel = 0) {
    autoplay::SavedGame{.level = level, .upgradeLevel = upgradeLevel, .coins = 1250}.Store();
    stage.Launch();
    autoplay::Player([&stage] { stage.Tick(); }).WaitForMenu();
    stage.RunFor(2); // for the splash to fade
}

View MapAt(std::string name, int level) {
    return {std::move(name), [level](Stage& stage) {
                LaunchAtLevel(stage, level);
                GUIPopupManager::Instance()->ShowPopup(GUIPopupType::MapPopup);
                stage.RunFor(1.2f);
            }};
}

View PinataAfter(std::string name, int taps) {
    return {std::move(name), [taps](Stage& stage) {
                LaunchAtLevel(stage, 6);
                // The reward is given before the map opens, and the view then waits for the piñata
                // popup to become active over it.
                PinataManager::Instance()->GiveReward();
                const Ref<GUIPopupManager> popups = GUIPopupManager::Instance();
                popups->ShowPopup(GUIPopupType::MapPopup);
                stage.RunUntil("the piñata", [=] { return popups->IsPopupActive(GUIPopupType::PinataPopup); });
                stage.RunFor(1.1f);
                // Taps the middle of the screen. The first three taps are followed by 0.7 seconds
                // each and a later one by 2, so four taps take 4.1 seconds. With zero taps the
                // piñata is left as it appeared.
                for (int i = 0; i < taps; ++i) {
                    stage.Tap(Screen::Size() / 2);
                    stage.RunFor(i < 3 ? 0.7f : 2);
                }
            }};
}

// The same screen can give several views: the roulette is seen at 2.6 and at 5.4 seconds, and the
// daily gift with upgrade level 0 and 60.
View Opened(std::string name, GUIScreenType screen, float seconds, int upgradeLevel = 0) {
    return {std::move(name), [=](Stage& stage) {
                LaunchAtLevel(stage, 4, upgradeLevel);
                // The gift number is set before the screen is shown, so that the screen opens with
                // it.
                GiftManager::Instance()->SetCurrentDailyGiftNumber(6);
                GUIScreenManager::Instance()->HideCurrentAndShow(screen);
                stage.RunFor(seconds);
            }};
}

} // namespace

std::vector<View> RewardsViews() {
    return {MapAt("MapPopup", 2),
            MapAt("MapPopupEggPreview", 5),
            MapAt("MapPopupDesert", 11),
            MapAt("MapPopupJungle", 19),
            MapAt("MapPopupForest", 27),
            MapAt("MapPopupTwilight", 37),
            MapAt("MapPopupEnd", 40),
            PinataAfter("PinataPopup", 0),
            PinataAfter("PinataPopupBattered", 3),
            PinataAfter("PinataPopupBurst", 4),
            Opened("DailyGift", GUIScreenType::DailyGift, 2),
            Opened("DailyGiftRich", GUIScreenType::DailyGift, 2, 60),
            Opened("Roulette", GUIScreenType::Roulette, 2.6f),
            Opened("RouletteWon", GUIScreenType::Roulette, 5.4f)};
}

} // namespace playtest
