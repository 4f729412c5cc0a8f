/*
 * Runs the piñata from its first tap to the bat inside it. Taps on the button go to the piñata
 * object, whose crash event starts a scale tween, and the end of that tween reveals the bat. The
 * bat's type comes separately, through the map's event, and is kept in rewardType until then. The
 * confirm button hides the reward and the popup.
 */
#include "screens/rewards/GUIPinataPopup.h"

#include "core/scheduling/Scheduler.h"
#include "core/tweens/TransformTweens.h"
#include "core/tweens/TweenColor.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "progression/bats/BitManager.h"
#include "progression/rewards/PinataManager.h"
#include "screens/home/GUIReward.h"
#include "screens/rewards/GUIMapPopup.h"
#include "screens/rewards/GUIPinata.h"
#include "ui/GUIManager.h"
#include "ui/input/spxUIItem.h"

using namespace engine;

void GUIPinataPopup::Describe(Fields<GUIPinataPopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("pinataTemplate", &GUIPinataPopup::pinataTemplate).Required();
    fields.Add("pinataRootTransform", &GUIPinataPopup::pinataRootTransform).Required();
    fields.Add("button", &GUIPinataPopup::button).Required();
    fields.Add("fingerTweenColor", &GUIPinataPopup::fingerTweenColor).Required();
    fields.Add("timeToHideFinger", &GUIPinataPopup::timeToHideFinger);
    fields.Add("pinataScale", &GUIPinataPopup::pinataScale).Required();
    fields.Add("rewardConfirmButton", &GUIPinataPopup::rewardConfirmButton).Required();
    fields.Add("rewardConfirmButtonDisableTime", &GUIPinataPopup::rewardConfirmButtonDisableTime);
    fields.Add("pinataReward", &GUIPinataPopup::pinataReward).Required();
}

void GUIPinataPopup::OnEnable() {
    Listen(button->OnClick, &GUIPinataPopup::Button_OnClick);
    Listen(rewardConfirmButton->OnClick, &GUIPinataPopup::RewardConfirmButton_OnClick);
    Listen(GUIPinata::OnPinataCrashed, &GUIPinataPopup::GUIPinata_OnPinataCrashed);
    // Must arrive before the piñata bursts, since RevealBat shows whatever rewardType holds at
    // that moment, and it starts as None.
    Listen(GUIMapPopup::OnMapGiftPickedUp, [this](BitType bat) { rewardType = bat; });
    GUIPopup::OnEnable();
}

void GUIPinataPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(onFinished, immediately, delay, callInvokes);
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { fingerTweenColor->SetEndState(); }, timeToHideFinger);
    Pinata()->Initialize();
}

void GUIPinataPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Hide(onFinished, immediately, delay, callInvokes);
    OnPinataPopupHide.Raise();
}

Ref<GUIPinata> GUIPinataPopup::Pinata() {
    // Made on first use and then kept, so Show and the taps work on the same piñata.
    if (!pinataObject)
        pinataObject = Instantiate(pinataTemplate, pinataRootTransform);
    return pinataObject;
}

void GUIPinataPopup::Button_OnClick() {
    fingerTweenColor->SetEndStateImmediately();
    Pinata()->ProcessTap(GUIManager::ScreenToWorldPoint(Input::MousePosition()));
}

void GUIPinataPopup::GUIPinata_OnPinataCrashed() {
    // Input is locked in the confirm button's name, and RevealBat unlocks it under the same name
    // once rewardConfirmButtonDisableTime has passed. With the default of 1, the lock lasts for
    // the tween plus one second, so leftover taps from the bursting cannot confirm the reward
    // unseen.
    GUIManager::InputDisable(rewardConfirmButton);
    pinataScale->SetEndState(0, {this, [this](ITweener&) { RevealBat(); }});
}

void GUIPinataPopup::RevealBat() {
    pinataScale->Owner()->SetActive(false);
    pinataReward->ShowReward(rewardType);
    PinataManager::Instance()->SetIsPinataPickAvailable(false);
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { GUIManager::InputEnable(rewardConfirmButton); }, rewardConfirmButtonDisableTime);
}

void GUIPinataPopup::RewardConfirmButton_OnClick() {
    pinataReward->HideReward();
    Hide();
    BitManager::Instance()->SetIsNewClubOpenedByMap(true);
}
