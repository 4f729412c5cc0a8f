/*
 * Registers the map and pinata popups with their parts, then the roulette and daily gift screens
 * with theirs.
 */
#include "app/classes/Classes.h"
#include "engine/data/Fields.h"
#include "screens/rewards/GUIDailyGiftCell.h"
#include "screens/rewards/GUIDailyGiftScreen.h"
#include "screens/rewards/GUIMapPopup.h"
#include "screens/rewards/GUIPinata.h"
#include "screens/rewards/GUIPinataPopup.h"
#include "screens/rewards/GUIPinataReward.h"
#include "screens/rewards/GUIRouletteScreen.h"
#include "screens/rewards/GUIRouletteSlot.h"

void RegisterRewardsClasses() {
    // The bats subfolder of screens/rewards is left to RegisterBatCardsClasses, and GUIReward to
    // RegisterHomeClasses.
    engine::RegisterClasses<GUIMapPopup, GUIPinataPopup, GUIPinata, GUIPinataReward>();
    engine::RegisterClasses<GUIRouletteScreen, GUIRouletteSlot, GUIDailyGiftScreen, GUIDailyGiftCell>();
}
