/*
 * Subscribes a card to the popup's static event on enabling, so that each kind reacts through its
 * own override.
 */
#include "screens/rewards/bats/GUIScrollBase.h"

#include "engine/scene/SceneObject.h"
#include "screens/rewards/bats/GUIBitsChoosingPopup.h"
#include "ui/layout/GUILayouter.h"

using namespace engine;

void GUIScrollBase::Describe(Fields<GUIScrollBase>& fields) {
    fields.Add("rootLayouter", &GUIScrollBase::rootLayouter).Required();
}

void GUIScrollBase::OnEnable() {
    Listen(GUIBitsChoosingPopup::OnPrePopupHide, &GUIScrollBase::BitsChoosingPopup_OnPrePopupHide);
}
