/*
 * Shows a reward for visiting a web link and pays it when the application regains focus after the
 * link was opened. Show fixes the link and the amount and clears the armed flag, a click on the
 * fetcher button sets the flag and opens the link, and the focus callback spends it. The coins are
 * added in the callback given to Hide, so closing by the close button pays nothing.
 */
#include "screens/popups/GUISocialPopup.h"

#include "core/effects/ParticleSystemKeys.h"
#include "engine/host/Application.h"
#include "engine/net/Http.h"
#include "engine/scene/SceneObject.h"
#include "platform/social/NxPromoFetchManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeManager.h"
#include "screens/popups/PopupHelpers.h"
#include "ui/input/spxUIItem.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

namespace {

void ReportVisit(NxPromoVisitType visit) {
    NxPromoFetchManager::VisitActiveUnit(visit, NxPromoFetchManager::PLACEMENT_PERIODICAL_SHOW);
}

} // namespace

void GUISocialPopup::Describe(Fields<GUISocialPopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("coinsLabel", &GUISocialPopup::coinsLabel).Required();
    fields.Add("fetcherButton", &GUISocialPopup::fetcherButton).Required();
    fields.Add("effectParentTransforms", &GUISocialPopup::effectParentTransforms);
}

void GUISocialPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(fetcherButton->OnClick, &GUISocialPopup::FetcherButton_OnClick);
}

void GUISocialPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    urlLink = ProposalManager::SocialUrlLink();
    isRewardNeeded = false;
    // The fraction is dropped: an average price of 120.5 with a multiplier of 1.5 gives 180.75,
    // and 180 is both shown and paid.
    reward = TruncateToInt(UpgradeManager::Instance()->AverageUpgradesPrice() *
                           ProposalManager::Instance()->RewardSocialMultiplier());
    coinsLabel->SetText("+ " + std::to_string(reward));
    for (const Ref<Transform>& anchor : effectParentTransforms)
        PopupHelpers::PlayShine(ParticleSystemKeys::POPUP_SECOND_CHEST_SHINE_IDLE, anchor);
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

void GUISocialPopup::FetcherButton_OnClick() {
    // RequireNetwork comes first, so being offline brings up its popup, while a link that is no
    // web address ends the click silently. In both cases the reward stays unarmed.
    if (!PopupHelpers::RequireNetwork() || !IsWebUrl(urlLink))
        return;
    StatsManager::GameStats().LastInstagrammShowDateTime.Set(DateTime::Now());
    // Armed before OpenUrl, because the return of the focus is what pays.
    isRewardNeeded = true;
    ReportVisit(NxPromoVisitType::Opened);
    Application::OpenUrl(urlLink);
}

void GUISocialPopup::CloseButton_OnClick() {
    ReportVisit(NxPromoVisitType::Skipped);
    Hide();
}

// Disarmed at once: the focus may come back again while the popup is still hiding.
void GUISocialPopup::OnApplicationFocus(bool hasFocus) {
    // Losing the focus leaves the flag as it is, since the exchange runs when hasFocus is true.
    // The amount is copied into the callback, so a later Show that computes a new reward can't
    // change this payment.
    if (hasFocus && std::exchange(isRewardNeeded, false))
        Hide([coins = static_cast<float>(reward)](Ref<GUIControl>) { StatsManager::CommonStats().AddCoins(coins); });
}
