/*
 * Asks the player to rate the app and leaves the rest to RateMeManager, hiding only when that
 * manager calls back.
 */
#include "screens/popups/GUIRateUsPopup.h"

#include "core/effects/ParticleSystemKeys.h"
#include "engine/scene/SceneObject.h"
#include "platform/social/RateMeManager.h"
#include "screens/popups/PopupHelpers.h"
#include "ui/input/spxUIItem.h"

using namespace engine;

void GUIRateUsPopup::Describe(Fields<GUIRateUsPopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("rateButton", &GUIRateUsPopup::rateButton).Required();
    fields.Add("effectParentTransform", &GUIRateUsPopup::effectParentTransform).Required();
}

void GUIRateUsPopup::OnEnable() {
    Listen(rateButton->OnClick, &GUIRateUsPopup::RateButton_OnClick);
    GUIPopup::OnEnable();
}

void GUIRateUsPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    PopupHelpers::PlayShine(ParticleSystemKeys::POPUP_RATE_US_STARS, effectParentTransform);
}

// The press alone does not close the popup. Hide sits in the callback, so if the manager does not
// call it, the popup stays open and the button can be pressed again.
void GUIRateUsPopup::RateButton_OnClick() {
    RateMeManager::Instance()->RateAppAction({this, [this] { Hide(); }});
}
