#pragma once

#include "core/tweens/Forward.h"
#include "ui/popups/GUIPopup.h"

class GUIEgg;
class GUIEggReward;
class GUIPopupFinger;
enum class EggType : int;

// The player taps the egg until it bursts, and meets the chick. The back key does nothing here.
class GUIEggPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIEggPopup>& fields);

    // As the popup begins to hide, if a chick has hatched.
    static inline engine::Event<> OnPenguinBorned;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;
    void TouchManager_AndroidEscapeEvent() override {}

private:
    void StartShine();
    void Button_OnClick();
    void GUIEgg_OnEggCrashed();
    void Hatch(EggType type);
    void GiveReward();
    void RewardConfirmButton_OnClick();

    engine::Ref<GUIEgg> eggTemplate;
    engine::Ref<engine::Transform> eggRootTransform;
    engine::Ref<spxUIItem> button;
    engine::Ref<spxUIItem> rewardConfirmButton; // inside the reward's root, so that it comes with the chick
    engine::Ref<GUIPopupFinger> finger;
    engine::Ref<TweenScale> eggScale;
    engine::Ref<GUIEggReward> eggReward;
    float eggRewardShowDelay = 0.1f; // seconds
    float rewardConfirmButtonDisableTime = 1;
    engine::Ref<engine::Transform> rewardIdleEffectTransform;
    engine::Ref<TweenColor> textTweenColor;

    engine::Ref<GUIEgg> eggObject;
    bool hasHatched = false;
};
