/*
 * Shows an advice with a button that leads to the offer wall, and holds back the close button for
 * a while. Show hides that button and schedules its return, and the two click handlers record
 * whether the player went to the wall or skipped it.
 */
#include "screens/popups/GUIOfferwallAdvicePopup.h"

#include "core/effects/ParticleSystemKeys.h"
#include "core/scheduling/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "platform/ads/AdvertisingManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/stats/StatsManager.h"
#include "screens/popups/PopupHelpers.h"
#include "ui/input/spxUIItem.h"

using namespace engine;

void GUIOfferwallAdvicePopup::Describe(Fields<GUIOfferwallAdvicePopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("freeButton", &GUIOfferwallAdvicePopup::freeButton).Required();
    fields.Add("gemsEffectParentTransform", &GUIOfferwallAdvicePopup::gemsEffectParentTransform).Required();
    fields.Add("closeButtonTransform", &GUIOfferwallAdvicePopup::closeButtonTransform).Required();
    fields.Add("closeButtonAppearDelay", &GUIOfferwallAdvicePopup::closeButtonAppearDelay);
}

void GUIOfferwallAdvicePopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(freeButton->OnClick, &GUIOfferwallAdvicePopup::FreeButton_OnClick);
}

void GUIOfferwallAdvicePopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    PopupHelpers::PlayShine(ParticleSystemKeys::TOURNAMENT_CUPSHINE, gemsEffectParentTransform);
    // Hidden before the base class shows the popup, so the button is not visible at the start. The
    // delayed call is the only place here that turns it back on.
    closeButtonTransform->Owner()->SetActive(false);
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { closeButtonTransform->Owner()->SetActive(true); }, closeButtonAppearDelay);
    GUIPopup::Show(std::move(onFinished), immediately, delay, callInvokes);
}

// Without a network the handler stops before anything is recorded, so neither the click event nor
// the time of the last visit is written for a wall that was not requested.
void GUIOfferwallAdvicePopup::FreeButton_OnClick() {
    if (!PopupHelpers::RequireNetwork())
        return;
    AnalyticsStatistics::SendGameEvent(AnalyticsKeys::OFFERWALL_POPUP_CLICK);
    AdvertisingManager::Instance()->ShowOfferwall();
    StatsManager::CommonStats().LastOfferwallEnter.Set(DateTime::Now());
}

// The skip is recorded only on this path, and then the base class handles the click as usual.
void GUIOfferwallAdvicePopup::CloseButton_OnClick() {
    AnalyticsStatistics::SendGameEvent(AnalyticsKeys::OFFERWALL_POPUP_SKIP);
    GUIPopup::CloseButton_OnClick();
}
