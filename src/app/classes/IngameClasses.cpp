/*
 * Registers the game screen and its bars, the tutorial's parts, and the popups that belong to
 * play, in one call for each group.
 */
#include "app/classes/Classes.h"
#include "screens/ingame/AbilityBarItem.h"
#include "screens/ingame/AbilityBarProgress.h"
#include "screens/ingame/DistanceToHoleContoller.h"
#include "screens/ingame/GUIGameChestPopup.h"
#include "screens/ingame/GUIGameScreen.h"
#include "screens/ingame/GUILevelProgressPopup.h"
#include "screens/ingame/GUIPausePopup.h"
#include "screens/ingame/GUIRevivePopup.h"
#include "screens/ingame/GUITutorialSubScreen.h"
#include "screens/ingame/LessonActor.h"

void RegisterIngameClasses() {
    // Not everything in screens/ingame is listed in this function: RegisterHomeClasses takes two
    // of that folder's types.
    engine::RegisterClasses<GUIGameScreen, AbilityBarProgress, AbilityBarItem, DistanceToHoleContoller>();
    engine::RegisterClasses<GUITutorialSubScreen, LessonActor>();
    // GUIMoneyOfflinePopup has no include of its own name, so one of the other headers has to
    // declare it.
    engine::RegisterClasses<GUIPausePopup, GUIRevivePopup, GUIMoneyOfflinePopup, GUILevelProgressPopup,
                            GUIGameChestPopup>();
}
