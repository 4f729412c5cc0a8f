#pragma once

#include "ui/popups/GUIPopup.h"

class spxTextMesh;

// The daily bonus of coins. Closed without a claim, the bonus stays due.
class GUIBonusRewardPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIBonusRewardPopup>& fields);

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;

private:
    void ClaimReward();

    engine::Ref<spxUIItem> claimButton;
    engine::Ref<spxTextMesh> coinsLabel;
    engine::Ref<engine::Transform> effectParentTransform;

    int coinsReward = 0; // fixed when it opens, so that it pays what it shows
};
