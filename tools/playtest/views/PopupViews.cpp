/*
 * Builds views of popups shown over the menu. Each one launches from the same saved game, waits
 * for the menu, optionally changes the game's state, then shows the popup and runs for two
 * seconds. The change comes before the popup is shown, so that the popup opens on it.
 */
#include "autoplay/Player.h"
#include "autoplay/SavedGame.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"
#include "progression/missions/MissionsManager.h"
#include "progression/stats/StatsManager.h"
#include "ui/popups/GUIPopupManager.h"

using namespace engine;

namespace playtest {
namespace {

// Over the menu.
View Popup(GUIPopupType type, const std::string& variant = {}, void (*prepare)() = nullptr) {
    // The variant tells apart views of one popup type, as with the three of the daily missions.
    // The capture copies the string, so a temporary argument is fine.
    return {EnumName(type) + variant, [=](Stage& stage) {
                autoplay::SavedGame{.level = 2, .upgradeLevel = 4, .matches = 8, .coins = 1250}.Store();
                stage.Launch();
                autoplay::Player([&stage] { stage.Tick(); }).WaitForMenu();
                if (prepare)
                    prepare();
                GUIPopupManager::Instance()->ShowPopup(type);
                stage.RunFor(2);
            }};
}

// Puts three missions in different states: claimed, full progress and half progress. The list must
// hold at least three.
void MixMissions() {
    const MissionsManager::Missions& missions = MissionsManager::Instance()->CurrentMissions();
    missions[0]->Claim();
    missions[1]->SetProgress(1);
    missions[2]->SetProgress(0.5f);
}

void ClaimMissions() {
    for (const Ref<MissionBase>& mission : MissionsManager::Instance()->CurrentMissions())
        mission->Claim();
}

// The missions are claimed first, then the bonus for them.
void ClaimMissionsAndPrize() {
    ClaimMissions();
    MissionsManager::Instance()->ClaimBonusReward();
}

} // namespace

std::vector<View> PopupViews() {
    using enum GUIPopupType;
    return {Popup(BonusReward),
            Popup(DailyMissionsPopup, "", MixMissions),
            Popup(DailyMissionsPopup, "Prize", ClaimMissions),
            Popup(DailyMissionsPopup, "Done", ClaimMissionsAndPrize),
            Popup(Settings),
            Popup(Like),
            Popup(Comment),
            Popup(RateUs),
            Popup(OfferwallAdvice),
            Popup(OfferwallReward, "", [] { StatsManager::CommonStats().OfferwallRewardCoinsCount.Set(999'999'999); })};
}

} // namespace playtest
