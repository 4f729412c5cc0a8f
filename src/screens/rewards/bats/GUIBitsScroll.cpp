/*
 * Turns a card's position into the scroll offset that centres it, then starts the glide.
 */
#include "screens/rewards/bats/GUIBitsScroll.h"

#include "engine/scene/SceneObject.h"
#include "ui/layout/GUILayoutCell.h"

using namespace engine;

void GUIBitsScroll::Describe(Fields<GUIBitsScroll>& fields) {
    fields.Base<spxUIScrollView>();
    fields.Add("rootCell", &GUIBitsScroll::rootCell).Required();
}

void GUIBitsScroll::ScrollTo(Ref<Transform> scrollToItem, float velocity, float cellWidth) {
    snapItem = scrollToItem;
    // A strip 1000 wide and a card of 400 leave 300 on either side.
    const float margin = (rootCell->ReceivedRect().Size().x - cellWidth) / 2;
    BeginSnap(margin - Along(snapItem->LocalPosition(), AxisZ()), velocity);
    OnStartSnap.Raise(snapItem);
}
