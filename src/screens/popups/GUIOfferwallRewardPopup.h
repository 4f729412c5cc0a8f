/*
 * Declares the popup that turns the wall's credit into one claim at a time.
 */
#pragma once

#include "ui/popups/GUIPopup.h"

class spxTextMesh;

// Collects what the offer wall has credited. AdvertisingManager adds the coins, once the wall has confirmed.
class GUIOfferwallRewardPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIOfferwallRewardPopup>& fields);

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    // Sets both the label and the amount that a claim will ask for. Show calls it too, so a value
    // set before Show is replaced.
    void Init(int gemsCount);
    void PresentCloseButton(bool isShow);

protected:
    void OnEnable() override;

private:
    void ClaimButton_OnClick();
    void AdvertisingManager_OnOfferwallRewardSpend(int reward);

    engine::Ref<spxUIItem> claimButton;
    engine::Ref<spxTextMesh> gemsLabel;
    engine::Ref<engine::Transform> gemsEffectParentTransform;
    engine::Ref<engine::Transform> closeButtonParentTransform;

    int rewardAmount = 0;
    // True from the request until the answer arrives.
    bool isSpendPending = false;
};
