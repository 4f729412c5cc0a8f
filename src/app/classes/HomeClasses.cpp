/*
 * Registers the home screen with its family of objects, then the egg and reward types, then the
 * popups for the game's finish and history.
 */
#include "app/classes/Classes.h"
#include "engine/data/Fields.h"
#include "screens/home/GUIEgg.h"
#include "screens/home/GUIEggPopup.h"
#include "screens/home/GUIEggReward.h"
#include "screens/home/GUIGameFinishPopup.h"
#include "screens/home/GUIHistoryPopup.h"
#include "screens/home/GUIHomeScreen.h"
#include "screens/home/GUIReward.h"
#include "screens/home/family/GUIHomeScreenBasket.h"
#include "screens/home/family/GUIHomeScreenEgg.h"
#include "screens/home/family/GUIHomeScreenMother.h"
#include "screens/home/family/GUIHomeScreenPenguin.h"
#include "screens/home/family/GUIPenguinDad.h"
#include "screens/ingame/GUIPopupFinger.h"
#include "screens/ingame/PenguinCoinControl.h"

void RegisterHomeClasses() {
    // GUIHomeScreenObject has no include of its own name and comes in through the other headers.
    engine::RegisterClasses<GUIHomeScreen, GUIHomeScreenObject, GUIHomeScreenBasket, GUIHomeScreenEgg,
                            GUIHomeScreenMother, GUIHomeScreenPenguin, GUIPenguinDad>();
    // GUIPopupFinger and PenguinCoinControl come from the screens/ingame folder but are registered
    // here, not in RegisterIngameClasses. Look in both functions before adding a type from that
    // folder, or it may be listed twice.
    engine::RegisterClasses<GUIEggPopup, GUIEgg, GUIEggReward, GUIReward, GUIPopupFinger, PenguinCoinControl>();
    engine::RegisterClasses<GUIGameFinishPopup, GUIGameFinishPenguin, GUIHistoryPopup>();
}
