/*
 * Registers what carries the player's progress: statistics, upgrades, bats, missions, rewards, the
 * map and the story. The screens that go with these are registered apart, by functions such as
 * RegisterRewardsClasses and RegisterMenuClasses.
 */
#include "app/classes/Classes.h"

#include "progression/bats/BitManager.h"
#include "progression/map/Map.h"
#include "progression/map/MapActivityObject.h"
#include "progression/map/MapGolfcart.h"
#include "progression/map/MapRegionTitle.h"
#include "progression/map/MapScrollView.h"
#include "progression/missions/MissionNotification.h"
#include "progression/missions/MissionsManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/rewards/BonusManager.h"
#include "progression/rewards/ComboRewardControl.h"
#include "progression/rewards/EggManager.h"
#include "progression/rewards/GiftManager.h"
#include "progression/rewards/PinataManager.h"
#include "progression/rewards/RouletteManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/story/HistoryAnimation.h"
#include "progression/story/HistoryManager.h"
#include "progression/tournament/DailyTournamentManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/upgrades/UpgradeManager.h"

void RegisterProgressionClasses() {
    // DailyTournamentManager is registered here, while the tournament's popups and cells are in
    // RegisterTournamentClasses.
    engine::RegisterClasses<StatsManager, ProposalManager, TutorialManager, DailyTournamentManager>();
    // UpgradeManager.h is the one upgrade header included, and the only one here that matches a
    // name in this call.
    engine::RegisterClasses<UpgradeManager, UpgradeInfo, UpgradeBeatForce, UpgradeMaxVelocity, UpgradeMoneyMultiplier,
                            UpgradeAutomaticInfo>();
    engine::RegisterClasses<BitManager, BitInfo, BitNotificationController>();
    // MissionBase is listed along with the more particular missions. The generator and the kinds
    // of mission have no includes of their own name, so a new kind must be added here by hand.
    engine::RegisterClasses<MissionsManager, MissionGenerator, MissionBase, MissionConditional, MissionQuantitative,
                            MissionCountGamesWithBit, MissionNotification>();
    engine::RegisterClasses<BonusManager, GiftManager, RouletteManager, EggManager, PinataManager,
                            ComboRewardControl>();
    engine::RegisterClasses<Map, MapActivityObject, MapGolfcart, MapRegionTitle, MapScrollView>();
    // AdditionalHistoryAnimation is a separate entry from HistoryAnimation and has no include of
    // its own name.
    engine::RegisterClasses<HistoryManager, HistoryAnimation, AdditionalHistoryAnimation>();
}
