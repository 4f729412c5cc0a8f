#pragma once

#include "progression/bats/BitType.h"
#include "ui/popups/GUIPopup.h"

class GUIPinata;
class GUIReward;

// Lies over the map while the player bursts a piñata and finds a bat in it. Only its confirm button closes it.
class GUIPinataPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIPinataPopup>& fields);

    // As it begins to hide.
    static inline engine::Event<> OnPinataPopupHide;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;
    void TouchManager_AndroidEscapeEvent() override {}

private:
    engine::Ref<GUIPinata> Pinata();
    void RevealBat();

    void Button_OnClick();
    void GUIPinata_OnPinataCrashed();
    void RewardConfirmButton_OnClick();

    engine::Ref<GUIPinata> pinataTemplate;
    engine::Ref<engine::Transform> pinataRootTransform;
    engine::Ref<spxUIItem> button;
    engine::Ref<TweenColor> fingerTweenColor; // gone at its end
    float timeToHideFinger = 1;               // seconds
    engine::Ref<TweenScale> pinataScale;      // gone at its end
    engine::Ref<spxUIItem> rewardConfirmButton;
    float rewardConfirmButtonDisableTime = 1; // seconds
    engine::Ref<GUIReward> pinataReward;

    engine::Ref<GUIPinata> pinataObject;
    BitType rewardType = BitType::None;
};
