/*
 * Shows the coins credited by the offer wall and asks AdvertisingManager to spend them there when
 * the player claims. The answer comes back later through OnOfferwallRewardSpend, which reports the
 * reward and then either closes the popup or shows an error. Between request and answer
 * isSpendPending blocks further claims. The close button stays hidden until something goes wrong.
 */
#include "screens/popups/GUIOfferwallRewardPopup.h"

#include "core/effects/ParticleSystemKeys.h"
#include "core/text/NumberText.h"
#include "engine/scene/SceneObject.h"
#include "platform/ads/AdvertisingManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "platform/analytics/FirebaseRemoteKeys.h"
#include "platform/analytics/NxFirebaseManager.h"
#include "progression/stats/StatsManager.h"
#include "screens/popups/PopupHelpers.h"
#include "ui/input/spxUIItem.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

namespace {

constexpr auto REVENUE_PARAMETER = "af_revenue";

void ReportReward(int coins) {
    using AnalyticsKeys::UA::TAPJOY_OFFERWALL_REWARD;
    AnalyticsStatistics::SendGameEvent(AnalyticsKeys::OFFERWALL_GET_REWARD, {{AnalyticsKeys::Params::VALUE, coins}});
    AnalyticsStatistics::SendSimpleEvent(TAPJOY_OFFERWALL_REWARD, AnalyticsType::AppsFlyer);

    const float coinsPerRevenue =
        NxFirebaseManager::GetRemoteSettingsFloat(FirebaseRemoteKeys::OFFERWALL_NOMINAL_VALUE);
    // Guards the division: with a setting of 0 or less the revenue event is left out, while the
    // two events above are still sent. With 250 coins and a setting of 100, the revenue sent is
    // 2.5.
    if (coinsPerRevenue > 0)
        AnalyticsStatistics::SendAppsflyerRichEvent(
            TAPJOY_OFFERWALL_REWARD,
            {{REVENUE_PARAMETER, NumberText::General(static_cast<float>(coins) / coinsPerRevenue, 7)}});
}

} // namespace

void GUIOfferwallRewardPopup::Describe(Fields<GUIOfferwallRewardPopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("claimButton", &GUIOfferwallRewardPopup::claimButton).Required();
    fields.Add("gemsLabel", &GUIOfferwallRewardPopup::gemsLabel).Required();
    fields.Add("gemsEffectParentTransform", &GUIOfferwallRewardPopup::gemsEffectParentTransform).Required();
    fields.Add("closeButtonParentTransform", &GUIOfferwallRewardPopup::closeButtonParentTransform);
}

void GUIOfferwallRewardPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(claimButton->OnClick, &GUIOfferwallRewardPopup::ClaimButton_OnClick);
    Listen(AdvertisingManager::OnOfferwallRewardSpend,
           &GUIOfferwallRewardPopup::AdvertisingManager_OnOfferwallRewardSpend);
}

void GUIOfferwallRewardPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    PopupHelpers::PlayShine(ParticleSystemKeys::TOURNAMENT_CUPSHINE, gemsEffectParentTransform);
    PresentCloseButton(false);
    // The amount is read anew at each opening, so the label and the later request start from the
    // current credit.
    Init(StatsManager::CommonStats().OfferwallRewardCoinsCount());
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void GUIOfferwallRewardPopup::Init(int gemsCount) {
    rewardAmount = gemsCount;
    gemsLabel->SetText("+" + std::to_string(rewardAmount));
}

void GUIOfferwallRewardPopup::PresentCloseButton(bool isShow) {
    // The field is not Required, so a popup set up without a close button passes through here
    // unchanged.
    if (closeButtonParentTransform)
        closeButtonParentTransform->Owner()->SetActive(isShow);
}

void GUIOfferwallRewardPopup::ClaimButton_OnClick() {
    if (isSpendPending)
        return;
    if (!PopupHelpers::RequireNetwork())
        return PresentCloseButton(true);
    // Set before the request goes out, so an answer that arrives during the call itself still
    // clears the flag afterwards and does not leave the button blocked.
    isSpendPending = true;
    AdvertisingManager::Instance()->SpendOfferwallCurrency(rewardAmount);
}

void GUIOfferwallRewardPopup::AdvertisingManager_OnOfferwallRewardSpend(int reward) {
    isSpendPending = false;
    // Reported before the check for hiding below, so a reward that is confirmed while the popup is
    // closing still counts.
    if (reward > 0)
        ReportReward(reward);
    if (HasBegunToHide())
        return;
    // Only the exact amount asked for closes the popup. If 50 was requested and 0 comes back, the
    // player sees the error and gets the close button, and may claim again because the flag is
    // already cleared.
    if (reward == rewardAmount)
        return CloseButton_OnClick();
    PopupHelpers::ShowError();
    PresentCloseButton(true);
}
