/*
 * Registers the bat card popup, its scroll and the scroll's items in a single call, so that
 * content can use them once RegisterGameClasses has run.
 */
#include "app/classes/Classes.h"

#include "engine/data/Fields.h"
#include "screens/rewards/bats/GUIBitsChoosingPopup.h"
#include "screens/rewards/bats/GUIBitsScroll.h"
#include "screens/rewards/bats/GUIScrollItemKinds.h"
#include "screens/rewards/bats/GUIScrollOfferWallItem.h"

void RegisterBatCardsClasses() {
    // The bonus, coins, default, pinata and video items have no header of their own name here, so
    // they rely on the other includes.
    engine::RegisterClasses<GUIBitsChoosingPopup, GUIBitsScroll, GUIScrollBonusItem, GUIScrollCoinsItem,
                            GUIScrollDefault, GUIScrollOfferWallItem, GUIScrollPinataItem, GUIScrollVideoItem>();
}
