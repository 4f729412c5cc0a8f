/*
 * Opens the bits popup from the menu of a running game. Each view stores a save, launches, lets
 * the player tick the stage until the menu is there, changes the progress and presses the popup's
 * button.
 */
#include "autoplay/Player.h"
#include "autoplay/SavedGame.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"
#include "progression/bats/BitManager.h"
#include "progression/stats/StatsManager.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;

namespace playtest {
namespace {

View Bats(const std::string& variant, void (*prepare)()) {
    return {"BitsChoosingPopup" + variant, [=](Stage& stage) {
                autoplay::SavedGame{.level = 2, .upgradeLevel = 4, .coins = 1250}.Store();
                stage.Launch();
                autoplay::Player player([&stage] { stage.Tick(); });
                player.WaitForMenu();
                player.Wait(1);
                // This has to follow the launch, since the managers it changes are reached through
                // the running game, and precede the press, so that the popup opens on the changed
                // progress.
                prepare();
                player.Press(*GUIScreenManager::Instance()->ScreenByType(GUIScreenType::Menu),
                             "bitsChoosingPopupButton");
                player.Wait(2);
            }};
}

void WinChameleon() {
    BitManager::Instance()->AddNewBit(BitType::Chameleon);
    BitManager::Instance()->SetBitClaimedByPinata(BitType::Chameleon);
}

} // namespace

std::vector<View> BatCardsViews() {
    return {Bats("", [] { StatsManager::CommonStats().AddCoins(500); }), Bats("Pinata", WinChameleon)};
}

} // namespace playtest
