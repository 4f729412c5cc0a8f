/*
 * Takes one egg from the first tap to the revealed chick. Button taps are passed to the egg
 * object; when it bursts, the confirm button is blocked and the egg's scale tween runs, and its
 * end calls Hatch. Hatch shows the reward and has GiveReward update the saved progress. Confirming
 * hides the reward and the popup, and Hide then tells listeners of the birth.
 */
#include "screens/home/GUIEggPopup.h"

#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/tweens/TransformTweens.h"
#include "core/tweens/TweenColor.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "progression/stats/StatsManager.h"
#include "screens/home/GUIEgg.h"
#include "screens/home/GUIEggReward.h"
#include "screens/ingame/GUIPopupFinger.h"
#include "ui/GUIManager.h"
#include "ui/input/spxUIItem.h"

using namespace engine;

namespace {

constexpr float SHINE_SCALE = 1.3f * 1.4f;

} // namespace

void GUIEggPopup::Describe(Fields<GUIEggPopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("eggTemplate", &GUIEggPopup::eggTemplate).Required();
    fields.Add("eggRootTransform", &GUIEggPopup::eggRootTransform).Required();
    fields.Add("button", &GUIEggPopup::button).Required();
    fields.Add("rewardConfirmButton", &GUIEggPopup::rewardConfirmButton).Required();
    fields.Add("finger", &GUIEggPopup::finger).Required();
    fields.Add("eggScale", &GUIEggPopup::eggScale).Required();
    fields.Add("eggReward", &GUIEggPopup::eggReward).Required();
    fields.Add("eggRewardShowDelay", &GUIEggPopup::eggRewardShowDelay);
    fields.Add("rewardConfirmButtonDisableTime", &GUIEggPopup::rewardConfirmButtonDisableTime);
    fields.Add("rewardIdleEffectTransform", &GUIEggPopup::rewardIdleEffectTransform).Required();
    fields.Add("textTweenColor", &GUIEggPopup::textTweenColor).Required();
}

void GUIEggPopup::OnEnable() {
    Listen(button->OnClick, &GUIEggPopup::Button_OnClick);
    Listen(rewardConfirmButton->OnClick, &GUIEggPopup::RewardConfirmButton_OnClick);
    Listen(GUIEgg::OnEggCrashed, &GUIEggPopup::GUIEgg_OnEggCrashed);
    GUIPopup::OnEnable();
}

void GUIEggPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(onFinished, immediately, delay, callInvokes);
    StartShine();
    finger->Initialize(false);
    // One egg object serves repeated showings, so Initialize has to run each time and not only
    // after the instantiation.
    if (!eggObject)
        eggObject = Instantiate(eggTemplate, eggRootTransform);
    eggObject->Initialize();
}

void GUIEggPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // Set only by GiveReward, so listeners already read the lowered egg count and the new pick-up
    // time.
    if (hasHatched)
        OnPenguinBorned.Raise();
    textTweenColor->SetBeginState();
    GUIPopup::Hide(onFinished, immediately, delay, callInvokes);
}

void GUIEggPopup::StartShine() {
    if (const Ref<ParticleSystemHandler> shine = ParticleSystemManager::Instance()->CreateSystem(
            "FX_Egg_reward_idle_shine", true, {}, {}, rewardIdleEffectTransform))
        shine->GetTransform()->SetLocalScale(Vector3::One() * SHINE_SCALE);
}

void GUIEggPopup::Button_OnClick() {
    finger->AbortShowing();
    eggObject->ProcessTap(GUIManager::ScreenToWorldPoint(Input::MousePosition()));
}

void GUIEggPopup::GUIEgg_OnEggCrashed() {
    // The debug panel opens this popup whether or not an egg is waiting.
    const Egg* egg = EggManager::Instance()->IncubatingEgg();
    if (!egg) {
        Hide();
        return;
    }
    // Blocked before the reward can appear. Hatch lifts it again after
    // rewardConfirmButtonDisableTime, so quick taps carried over from the egg do not dismiss the
    // chick.
    GUIManager::InputDisable(rewardConfirmButton);
    // The type is captured by value, so the callback does not rely on the raw egg pointer staying
    // valid until the tween ends.
    eggScale->SetEndState(0, {this, [this, type = egg->Type()](ITweener&) { Hatch(type); }});
}

void GUIEggPopup::Hatch(EggType type) {
    eggScale->Owner()->SetActive(false);
    eggReward->ShowReward(type, eggRewardShowDelay);
    textTweenColor->SetEndState();
    GiveReward();
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { GUIManager::InputEnable(rewardConfirmButton); }, rewardConfirmButtonDisableTime);
}

void GUIEggPopup::GiveReward() {
    const Ref<EggManager> eggs = EggManager::Instance();
    eggs->SetPendingEggsCount(eggs->PendingEggsCount() - 1);
    // The home screen counts the next egg's incubation from this time, so it must be renewed with
    // every hatching.
    StatsManager::GameStats().EggPickUpTime.Set(DateTime::Now());
    hasHatched = true;
}

void GUIEggPopup::RewardConfirmButton_OnClick() {
    eggReward->HideReward();
    Hide();
}
