#pragma once

#include "ui/popups/GUIPopup.h"

class ParticleSystemHandler;
class spxTextMesh;

// The place and the prize of a finished tournament. Closed without a claim, it is offered again later.
class GUIDailyTournamentRewardPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIDailyTournamentRewardPopup>& fields);

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;

private:
    void PrintUserInfo();
    void ClaimButton_OnClick();

    engine::Ref<spxUIItem> claimButton;
    engine::Ref<spxTextMesh> coinsLabel;
    engine::Ref<spxTextMesh> placeLabel;
    engine::Ref<engine::Transform> effectParentTransform;

    engine::Ref<ParticleSystemHandler> effectHandler;
};
