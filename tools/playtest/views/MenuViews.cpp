/*
 * Builds views of the main menu, each from its own saved game. The closure stores the save,
 * launches, waits for the menu and then runs an optional action on it. A last second of play
 * follows in either case.
 */
#include "autoplay/Player.h"
#include "autoplay/SavedGame.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"
#include "screens/menu/GUIMenuScreen.h"
#include "screens/menu/GUIMovingMenuControl.h"
#include "ui/screens/GUIScreenManager.h"

namespace playtest {
namespace {

using MenuAction = void (*)(autoplay::Player&, GUIMenuScreen&);

View Menu(std::string name, autoplay::SavedGame saved, MenuAction act = nullptr) {
    return {std::move(name), [saved = std::move(saved), act](Stage& stage) {
                saved.Store();
                stage.Launch();
                autoplay::Player player([&stage] { stage.Tick(); });
                player.WaitForMenu();
                // The action comes after the wait because it dereferences the menu screen.
                if (act)
                    act(player, *GUIScreenManager::Instance()->ScreenByType<GUIMenuScreen>(GUIScreenType::Menu));
                player.Wait(1);
            }};
}

} // namespace

// The coins of the last view are the largest float below a billion; 999'999'999 would round up to
// 1'000'000'000.
std::vector<View> MenuViews() {
    return {Menu("Menu", {.level = 2, .upgradeLevel = 4, .coins = 1250}),
            Menu("MenuUpgradeTutorial", {.tutorialsDone = 2, .coins = 150}),
            Menu("MenuOffer", {.level = 10, .upgradeLevel = 20, .coins = 999'999'936.0f},
                 [](autoplay::Player& player, GUIMenuScreen& menu) {
                     player.Press(menu, "toggleButton");
                     // Taking the last card needs a list that is not empty.
                     player.Press(*menu.Cards().back(), "iconButton");
                 })};
}

} // namespace playtest
