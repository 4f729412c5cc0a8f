/*
 * Registers the general popups and the daily mission slot in one call.
 */
#include "app/classes/Classes.h"

#include "engine/data/Fields.h"
#include "screens/popups/GUIBonusRewardPopup.h"
#include "screens/popups/GUIDailyMissionSlot.h"
#include "screens/popups/GUIDailyMissionsPopup.h"
#include "screens/popups/GUIOfferwallAdvicePopup.h"
#include "screens/popups/GUIOfferwallRewardPopup.h"
#include "screens/popups/GUIRateUsPopup.h"
#include "screens/popups/GUISettingsPopup.h"
#include "screens/popups/GUISocialPopup.h"

void RegisterPopupsClasses() {
    // Popups that belong to one feature are registered elsewhere: the pause and revive popups in
    // RegisterIngameClasses, the egg popup in RegisterHomeClasses, and those of the tournament
    // subfolder in RegisterTournamentClasses.
    engine::RegisterClasses<GUIBonusRewardPopup, GUIDailyMissionSlot, GUIDailyMissionsPopup, GUIOfferwallAdvicePopup,
                            GUIOfferwallRewardPopup, GUIRateUsPopup, GUISettingsPopup, GUISocialPopup>();
}
