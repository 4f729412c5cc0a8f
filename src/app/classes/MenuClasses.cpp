/*
 * Registers the menu screen with its upgrade and proposal controls, all in one call.
 */
#include "app/classes/Classes.h"

#include "engine/data/Fields.h"
#include "screens/menu/GUIMenuScreen.h"
#include "screens/menu/GUIProposal.h"
#include "screens/menu/GUIProposalControl.h"
#include "screens/menu/GUIUpgradeControl.h"
#include "screens/menu/GUIUpgradeSlot.h"

void RegisterMenuClasses() {
    // The proposals are listed by their particular types. GUIProposal.h is included, but no type
    // called GUIProposal is registered here.
    engine::RegisterClasses<GUIMenuScreen, GUIUpgradeControl, GUIProposalControl, GUIUpgradeSlot, GUIDailyGiftProposal,
                            GUIFreeChestProposal>();
}
