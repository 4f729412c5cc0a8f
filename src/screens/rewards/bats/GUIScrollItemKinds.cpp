/*
 * Gives the kinds of card their own hints and their own ways to unlock a bat. The base card calls
 * BitGettingProcess on a tap while the bat is unavailable, and UpdateUniqueLabels on each refresh
 * with whether the card is locked. The coin and video cards answer the tap and end in
 * CreateSelectedEvent(true), which reports the bat as just obtained.
 */
#include "screens/rewards/bats/GUIScrollItemKinds.h"

#include "core/scheduling/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "platform/ads/AdvertisingManager.h"
#include "progression/bats/BitManager.h"
#include "ui/GUIManager.h"
#include "ui/layout/GUILayouter.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

void GUIScrollDefault::Describe(Fields<GUIScrollDefault>& fields) {
    fields.Base<GUIScrollItem>();
}

void GUIScrollCoinsItem::Describe(Fields<GUIScrollCoinsItem>& fields) {
    fields.Base<GUIScrollItem>();
    fields.Add("coinsLayouterObject", &GUIScrollCoinsItem::coinsLayouterObject).Required();
    fields.Add("coinsTextMesh", &GUIScrollCoinsItem::coinsTextMesh).Required();
    fields.Add("notificationSceneObject", &GUIScrollCoinsItem::notificationSceneObject).Required();
}

void GUIScrollCoinsItem::BitGettingProcess() {
    // The event is raised from the callback, so the card is not reported as selected until the
    // purchase calls back. The callback uses this card, which must still exist by then.
    BitManager::Instance()->BoughtBitWithCoins(Type(), [this] { CreateSelectedEvent(true); });
}

// The badge needs an exact match, not a threshold: a locked card priced 500 shows it while the
// controller's price is 500, but not while it is 400 or 600.
void GUIScrollCoinsItem::UpdateUniqueLabels(bool isElementsVisible) {
    const int price = CurrentInfo()->PriceCoins();
    const Ref<BitNotificationController> badges = BitManager::Instance()->BitNotificationControllerInstance();
    coinsLayouterObject->SetActive(isElementsVisible);
    coinsTextMesh->SetText(std::to_string(price));
    // The badge tells of a bat that has come within reach, so it leaves the card once the bat is bought.
    notificationSceneObject->SetActive(isElementsVisible &&
                                       price == badges->CoinsPriceForBitsScrollItemsNotification());
}

void GUIScrollPinataItem::Describe(Fields<GUIScrollPinataItem>& fields) {
    fields.Base<GUIScrollItem>();
    fields.Add("levelLayouter", &GUIScrollPinataItem::levelLayouter).Required();
    fields.Add("levelText", &GUIScrollPinataItem::levelText).Required();
}

// Unlock level 12 reads "Reach 12 lvl". This kind does not override BitGettingProcess, so a tap on
// the locked card does nothing.
void GUIScrollPinataItem::UpdateUniqueLabels(bool isElementsVisible) {
    levelLayouter->Owner()->SetActive(isElementsVisible);
    levelText->SetText("Reach " + std::to_string(CurrentInfo()->UnlockLevelNumber()) + " lvl");
}

void GUIScrollBonusItem::Describe(Fields<GUIScrollBonusItem>& fields) {
    using Self = GUIScrollBonusItem;
    fields.Base<GUIScrollItem>();
    fields.Add("bonusLayouter", &Self::bonusLayouter).Required();
    fields.Add("bitAnimation", &Self::bitAnimation).Required();
    fields.Add("idleAnimationName", &Self::idleAnimationName).Required();
    fields.Add("colorAnimationName", &Self::colorAnimationName).Required();
    fields.Add("buttonAnimationName", &Self::buttonAnimationName).Required();
    fields.Add("delayBetweenAnimations", &Self::delayBetweenAnimations);
    fields.Add("buttonAnimation", &Self::buttonAnimation).Required();
}

void GUIScrollBonusItem::Awake() {
    // Separate tracks let both loops run at once; on the same track the second would replace the
    // first.
    bitAnimation->SetAnimation(0, idleAnimationName, true);
    bitAnimation->SetAnimation(1, colorAnimationName, true);
}

void GUIScrollBonusItem::OnEnable() {
    GUIScrollItem::OnEnable();
    // Each run is played without looping, so its completion schedules the next one after
    // delayBetweenAnimations. This handler only keeps the chain going and does not start the first
    // run.
    Listen(buttonAnimation->OnComplete, [this](const TrackEntry&) {
        Scheduler::Instance()->CallMethodWithDelay(
            this, [this] { buttonAnimation->SetAnimation(0, buttonAnimationName, false); }, delayBetweenAnimations);
    });
}

void GUIScrollBonusItem::UpdateUniqueLabels(bool isElementsVisible) {
    bonusLayouter->Owner()->SetActive(isElementsVisible);
}

void GUIScrollVideoItem::Describe(Fields<GUIScrollVideoItem>& fields) {
    fields.Base<GUIScrollItem>();
    fields.Add("videoLayouter", &GUIScrollVideoItem::videoLayouter).Required();
    fields.Add("watchedAdsCountText", &GUIScrollVideoItem::watchedAdsCountText).Required();
}

void GUIScrollVideoItem::BitGettingProcess() {
    // Input stays off from the tap until the video reports back, which prevents a second tap from
    // starting another video.
    GUIManager::InputDisable(this);
    AdvertisingManager::Instance()->ShowVideo({this, [this](bool isWatched) {
                                                   if (isWatched)
                                                       CountWatchedVideo();
                                                   // Runs whether or not the video was watched;
                                                   // otherwise a skipped one would leave the input
                                                   // disabled.
                                                   GUIManager::InputEnable(this);
                                               }});
}

// The count goes up before the labels are refreshed, so they show the new figure. With three
// videos needed the card reads 1/3, then 2/3, and the third watch makes the counts equal and
// raises the event.
void GUIScrollVideoItem::CountWatchedVideo() {
    BitManager::Instance()->IncrementAdsWatchesForBitType(Type());
    UpdateLabels(false);
    if (WatchedCount() == CurrentInfo()->NeededAdsWatchingCount())
        CreateSelectedEvent(true);
}

int GUIScrollVideoItem::WatchedCount() const {
    return BitManager::Instance()->GetWatchesAdsCountForBitType(Type());
}

void GUIScrollVideoItem::UpdateUniqueLabels(bool isElementsVisible) {
    videoLayouter->Owner()->SetActive(isElementsVisible);
    watchedAdsCountText->SetText(std::to_string(WatchedCount()) + "/" +
                                 std::to_string(CurrentInfo()->NeededAdsWatchingCount()));
}
