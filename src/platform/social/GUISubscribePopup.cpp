/*
 * Offers the player an upgrade for following an account and reports showing, skipping and
 * accepting to analytics. Show picks the picture of the offered upgrade and starts a shine effect;
 * the send button passes control to SubscribeManager, which opens the link. That press does not
 * close the popup. It hides once SubscribeManager raises OnRewardReceived, and it grants nothing
 * itself.
 */
#include "platform/social/GUISubscribePopup.h"

#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "engine/host/Application.h"
#include "engine/scene/SceneObject.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "platform/social/SubscribeManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "progression/upgrades/UpgradeManager.h"
#include "ui/input/spxUIItem.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/sprites/spxBaseSprite.h"

using namespace engine;

namespace {

void SendEvent(const char* name) {
    AnalyticsStatistics::SendGameEvent(
        name, {{AnalyticsKeys::Params::MINUTES_IN_GAME, StatsManager::CommonStats().TotalGameMinutes()}});
}

// A social offer that is already current is kept; a new upgrade is generated only when the current
// type is None.
UpgradeType OfferedUpgrade() {
    const Ref<ProposalManager> proposals = ProposalManager::Instance();
    const UpgradeType current = proposals->CurrentSocialUpgradeType();
    return current == UpgradeType::None ? proposals->GenerateProposalUpgrade() : current;
}

} // namespace

// The code uses all three references without a null check, hence Required.
void GUISubscribePopup::Describe(Fields<GUISubscribePopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("sendButton", &GUISubscribePopup::sendButton).Required();
    fields.Add("rewardSprite", &GUISubscribePopup::rewardSprite).Required();
    fields.Add("effectParentTransform", &GUISubscribePopup::effectParentTransform).Required();
}

void GUISubscribePopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    SendEvent(AnalyticsKeys::INSTAGRAM_SHOW);
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
    // An upgrade without info leaves the sprite as it was, and the popup still opens.
    if (const Ref<UpgradeInfo> info = UpgradeManager::Instance()->GetUpgradeInfo(OfferedUpgrade()))
        rewardSprite->SetSprite(info->RouletteSpriteName());
    ParticleSystemManager::Instance()->CreateSystem(ParticleSystemKeys::POPUP_SECOND_CHEST_SHINE_IDLE, true,
                                                    effectParentTransform->Position(), {}, effectParentTransform,
                                                    TransformMode::World, true);
}

void GUISubscribePopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(sendButton->OnClick, &GUISubscribePopup::SendButton_OnClick);
    Listen(SubscribeManager::OnRewardReceived, [this] { Hide(); });
}

void GUISubscribePopup::CloseButton_OnClick() {
    SendEvent(AnalyticsKeys::INSTAGRAM_SKIP);
    Hide();
}

void GUISubscribePopup::SendButton_OnClick() {
    // Sent before the network check, so the event counts presses and not opened pages.
    SendEvent(AnalyticsKeys::INSTAGRAM_COMPLETED);
    // Offline, the press ends here: no show time is stored and no link is marked as followed, so
    // the player can try again.
    if (Application::NetworkReachability() == Reachability::NotReachable)
        return GUIPopupManager::Instance()->ShowPopup(GUIPopupType::NoInternet, {}, true);
    StatsManager::GameStats().LastInstagrammShowDateTime.Set(DateTime::Now());
    SubscribeManager::Instance()->GetSubscribe();
}
