/*
 * Shows the coins due for the day and pays them when the player presses the claim button. OnEnable
 * reads the amount once into coinsReward, and both the label and the later payment use that field.
 */
#include "screens/popups/GUIBonusRewardPopup.h"

#include "core/effects/ParticleSystemKeys.h"
#include "engine/scene/SceneObject.h"
#include "progression/rewards/BonusManager.h"
#include "progression/stats/StatsManager.h"
#include "screens/popups/PopupHelpers.h"
#include "ui/input/spxUIItem.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

void GUIBonusRewardPopup::Describe(Fields<GUIBonusRewardPopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("claimButton", &GUIBonusRewardPopup::claimButton).Required();
    fields.Add("coinsLabel", &GUIBonusRewardPopup::coinsLabel).Required();
    fields.Add("effectParentTransform", &GUIBonusRewardPopup::effectParentTransform).Required();
}

void GUIBonusRewardPopup::OnEnable() {
    Listen(claimButton->OnClick, &GUIBonusRewardPopup::ClaimReward);
    coinsReward = BonusManager::Instance()->CoinsForDay();
    coinsLabel->SetText("+" + std::to_string(coinsReward));
    GUIPopup::OnEnable();
}

void GUIBonusRewardPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    PopupHelpers::PlayShine(ParticleSystemKeys::POPUP_SECOND_CHEST_SHINE_IDLE, effectParentTransform);
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

// The bonus manager decides whether the claim counts, and coins are added only when it returns
// true. The popup hides either way, so a refused claim closes it with nothing paid.
void GUIBonusRewardPopup::ClaimReward() {
    if (BonusManager::Instance()->ClaimReward())
        StatsManager::CommonStats().AddCoins(static_cast<float>(coinsReward));
    Hide();
}
