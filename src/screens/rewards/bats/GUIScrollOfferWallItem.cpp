/*
 * Drives the card that opens the offer wall. While enabled it plays a looping effect and listens
 * to its button. A tap that passes the network check is reported to analytics, opens the wall and
 * stores the time of entry; one that fails it leaves no trace in either the events or the stats.
 */
#include "screens/rewards/bats/GUIScrollOfferWallItem.h"

#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "engine/scene/SceneObject.h"
#include "platform/ads/AdvertisingManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/stats/StatsManager.h"
#include "screens/popups/PopupHelpers.h"
#include "ui/input/spxUIItem.h"

using namespace engine;

void GUIScrollOfferWallItem::Describe(Fields<GUIScrollOfferWallItem>& fields) {
    fields.Base<GUIScrollBase>();
    fields.Add("offerwallButton", &GUIScrollOfferWallItem::offerwallButton).Required();
    fields.Add("idleEffectTransform", &GUIScrollOfferWallItem::idleEffectTransform).Required();
}

void GUIScrollOfferWallItem::OnEnable() {
    GUIScrollBase::OnEnable();
    Listen(offerwallButton->OnClick, &GUIScrollOfferWallItem::OfferwallButton_OnClick);
    // Created once and kept, so enabling the card again replays the same system. If creation
    // yields null, the card works without the effect.
    if (!idleEffectHandler)
        idleEffectHandler = ParticleSystemManager::Instance()->CreateSystem(ParticleSystemKeys::OFFERWALL_IDLE_EFFECT,
                                                                            true, {}, {}, idleEffectTransform);
    if (idleEffectHandler)
        idleEffectHandler->Play();
}

void GUIScrollOfferWallItem::OnDisable() {
    if (idleEffectHandler)
        idleEffectHandler->Stop();
}

void GUIScrollOfferWallItem::OfferwallButton_OnClick() {
    if (!PopupHelpers::RequireNetwork())
        return;
    AnalyticsStatistics::SendGameEvent(AnalyticsKeys::OFFERWALL_BUTTON_CLICK);
    AnalyticsStatistics::SendGameEvent(AnalyticsKeys::OFFERWALL_ENTER);
    AdvertisingManager::Instance()->ShowOfferwall();
    StatsManager::CommonStats().LastOfferwallEnter.Set(DateTime::Now());
}
