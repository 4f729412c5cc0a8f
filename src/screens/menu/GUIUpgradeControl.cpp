/*
 * Drives the card that sells one upgrade, either for coins or as a free social reward. Nearly
 * every change of state ends in InitializeBuyUpgradeLayouters, which picks exactly one button
 * group and rewrites the texts from currentUpgradeInfo. Paid purchases start from a held button:
 * the press handlers set isPressed, Update paces the buying, and UpgradeButton_OnClick reports,
 * pays and then calls ApplyUpgrade. The free reward joins at ApplyUpgrade and so skips both
 * payment and purchase analytics. SetCurrentUpgradeInfo has to come before anything that draws,
 * buys or compares prices, because those paths dereference the info without a check.
 */
#include "screens/menu/GUIUpgradeControl.h"

#include "core/Constants.h"
#include "core/audio/AudioKeys.h"
#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/text/LocalisationManager.h"
#include "core/text/StringExtension.h"
#include "core/tweens/TransformTweens.h"
#include "core/vibration/VibrationManager.h"
#include "core/vibration/VibrationSettings.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "platform/social/SubscribeManager.h"
#include "progression/missions/MissionsManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "progression/upgrades/UpgradeManager.h"
#include "ui/GUIManager.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayouter.h"
#include "ui/popups/GUIPopup.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/sprites/spxBaseSprite.h"
#include "ui/text/spxTextMesh.h"

#include <fmt/core.h>

using namespace engine;

namespace {

// The handler is passed by reference so that the system created on the first call stays with the
// caller and is replayed later. A fast series of purchases therefore restarts one system instead
// of creating a new one each time.
void PlayKeptEffect(Ref<ParticleSystemHandler>& effect, std::string_view name, Ref<Transform> parent) {
    if (!effect)
        effect = ParticleSystemManager::Instance()->CreateSystem(name, false, {}, {}, parent);
    // Creation may yield nothing; the effect is then skipped and creation is tried again on the
    // next call.
    if (effect)
        effect->Play();
}

// Resetting comes first so that a tween still under way from the previous purchase or tap starts
// over instead of carrying on from the middle.
void Replay(Tweener& tween) {
    tween.ResetTween();
    tween.SetEnabled(true);
}

} // namespace

void GUIUpgradeControl::Describe(Fields<GUIUpgradeControl>& fields) {
    using Self = GUIUpgradeControl;
    fields.Base<GUIMovingMenuControl>();
    // The references marked Required are used further down without null checks, so a new one that
    // is used the same way needs the same mark.
    fields.Add("upgradeButton", &Self::upgradeButton).Required();
    fields.Add("blockedButton", &Self::blockedButton).Required();
    fields.Add("socialButton", &Self::socialButton).Required();
    fields.Add("completeButton", &Self::completeButton).Required();
    fields.Add("iconEffectParentTransform", &Self::iconEffectParentTransform).Required();
    fields.Add("purchaseAvailableLayouter", &Self::purchaseAvailableLayouter).Required();
    fields.Add("purchaseUnavailableLayouter", &Self::purchaseUnavailableLayouter).Required();
    fields.Add("completeLayouter", &Self::completeLayouter).Required();
    fields.Add("socialLayouter", &Self::socialLayouter).Required();
    fields.Add("lockedButtonLayouter", &Self::lockedButtonLayouter).Required();
    fields.Add("notificationLayouter", &Self::notificationLayouter).Required();
    fields.Add("disableButtonShakeTweener", &Self::disableButtonShakeTweener).Required();
    fields.Add("upgradeIconTweenScale", &Self::upgradeIconTweenScale).Required();
    fields.Add("priceLabels", &Self::priceLabels).Required();
    fields.Add("upgradeNameLabel", &Self::upgradeNameLabel).Required();
    fields.Add("upgradeDescriptionLabel", &Self::upgradeDescriptionLabel).Required();
    fields.Add("iconTutorialAnimationObject", &Self::iconTutorialAnimationObject).Required();
    fields.Add("buyButtonTutorialAnimationObject", &Self::buyButtonTutorialAnimationObject).Required();
    // These three may be left out of the data, in which case the defaults in the header apply.
    fields.Add("minIntervalBetweenPurchases", &Self::minIntervalBetweenPurchases);
    fields.Add("maxIntervalBetweenPurchases", &Self::maxIntervalBetweenPurchases);
    fields.Add("reductionOfTime", &Self::reductionOfTime);
}

void GUIUpgradeControl::OnEnable() {
    GUIMovingMenuControl::OnEnable();
    Listen(upgradeButton->OnDown, &GUIUpgradeControl::UpgradeButton_OnDown);
    Listen(upgradeButton->OnUp, &GUIUpgradeControl::UpgradeButton_OnUp);
    Listen(blockedButton->OnClick, &GUIUpgradeControl::BlockedButton_OnClick);
    Listen(socialButton->OnClick, &GUIUpgradeControl::SocialButton_OnClick);
    // A finished upgrade has nothing to sell, so its button acts like a click on the icon.
    Listen(completeButton->OnClick, &GUIUpgradeControl::IconButton_OnClick);
    // Coins can change through other cards and rewards too, and each change may move the upgrade
    // across the line between affordable and not.
    Listen(CommonStatistics::OnCoinsChanged, [this](float, bool) { InitializeBuyUpgradeLayouters(); });
    Listen(SubscribeManager::OnRewardReceived, &GUIUpgradeControl::SubscribeManager_OnRewardReceived);
    // Closing a popup may mean that the social offer was turned down; the card then has to choose
    // its button again.
    Listen(GUIPopup::OnHide, [this](Ref<GUIPopup>) {
        if (ProposalManager::Instance()->WasLastSocialUpgradeIgnored())
            InitializeBuyUpgradeLayouters();
    });
}

void GUIUpgradeControl::Initialize(Ref<GUILayoutCell> parentCell, float showSize, float hideSize, bool isOpen) {
    GUIMovingMenuControl::Initialize(parentCell, showSize, hideSize, isOpen);
    for (const Ref<SceneObject>& hand : {iconTutorialAnimationObject, buyButtonTutorialAnimationObject}) {
        // Scales x and y of the current position and leaves z alone. With a multiplier of 2, (10,
        // 20, -1) becomes (20, 40, -1). The result is written back to the same object, so a second
        // call would scale it again.
        const Vector3 position = hand->GetTransform()->LocalPosition();
        hand->GetTransform()->SetLocalPosition({position.XY() * GUIManager::GUIMultiplier(), position.z});
    }
    UpdateTutorialAnimationsVisibility(false);
}

void GUIUpgradeControl::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIControl::Show(std::move(onFinished), immediately, delay, callInvokes);
    InitializeBuyUpgradeLayouters();
}

void GUIUpgradeControl::Refresh() {
    InitializeBuyUpgradeLayouters();
    GUIMovingMenuControl::Refresh();
}

// The hand on the icon comes as soon as the card folds, the one on the button only once that has arrived.
void GUIUpgradeControl::UpdateShowControl(bool isForcedDisappear) {
    GUIMovingMenuControl::UpdateShowControl(isForcedDisappear);
    UpdateTutorialAnimationsVisibility(IsVisible() && isForcedDisappear);
}

// Only swaps the reference. Nothing is redrawn and the tutorial flag is not compared again, so
// follow it with Show or Refresh, or with EnableTutorialMode when the tutorial is running.
void GUIUpgradeControl::SetCurrentUpgradeInfo(UpgradeType upgradeType) {
    currentUpgradeInfo = UpgradeManager::Instance()->GetUpgradeInfo(upgradeType);
}

// Having exactly the price is enough: 100 coins buy an upgrade that costs 100. Neither the maximum
// level nor the tutorial is considered here; callers check those themselves.
bool GUIUpgradeControl::IsPurchaseAvailable() const {
    return StatsManager::CommonStats().Coins() >= currentUpgradeInfo->CurrentPrice();
}

bool GUIUpgradeControl::IsUpgradeCompleted() const {
    return currentUpgradeInfo->IsMaxLevel();
}

bool GUIUpgradeControl::IsSocialUpgradeAvailable() {
    const Ref<ProposalManager> proposals = ProposalManager::Instance();
    // Stored before the type is compared, so the popup is updated even when the answer is false.
    // SocialButton_OnClick later opens whatever was noted here.
    socialRewardPopup = proposals->GetAvailableUpgradePopup(true);
    return currentUpgradeInfo->Type() == proposals->CurrentSocialUpgradeType() &&
           proposals->IsSocialProposalAvailable();
}

// The flag for the matching upgrade is worked out only here, against the upgrade set at this
// moment. It may stay true after the tutorial is switched off, which has no effect because its
// readers also test isTutorialActivated.
void GUIUpgradeControl::EnableTutorialMode(bool isTutorialEnabled, UpgradeType tutorialUpgradeType) {
    isTutorialActivated = isTutorialEnabled;
    isUpgradeForTutorial = tutorialUpgradeType == currentUpgradeInfo->Type();
    InitializeBuyUpgradeLayouters();
    // Redrawing the buttons does not touch the pointing hands, so they need their own update.
    UpdateTutorialAnimationsVisibility(false);
}

// The order of the tests is the priority. A maxed upgrade shows as complete even in the tutorial,
// the tutorial hides social offers, and a social offer wins over a coin purchase even when the
// player has enough coins. During the tutorial the demanded card shows the purchase button without
// looking at the coins; UpgradeButton_OnClick still checks them.
Ref<GUILayouter> GUIUpgradeControl::CurrentButtonGroup() {
    if (IsUpgradeCompleted())
        return completeLayouter;
    if (isTutorialActivated)
        return isUpgradeForTutorial ? purchaseAvailableLayouter : lockedButtonLayouter;
    if (IsSocialUpgradeAvailable())
        return socialLayouter;
    return IsPurchaseAvailable() ? purchaseAvailableLayouter : purchaseUnavailableLayouter;
}

void GUIUpgradeControl::InitializeBuyUpgradeLayouters() {
    const Ref<GUILayouter> current = CurrentButtonGroup();
    // Each group is switched on or off by comparison with the chosen one, so one stays active. A
    // new group has to be added to this list as well, or it would never be switched here.
    for (const Ref<GUILayouter>& group : {completeLayouter, purchaseAvailableLayouter, purchaseUnavailableLayouter,
                                          lockedButtonLayouter, socialLayouter})
        group->Owner()->SetActive(group == current);
    // At the maximum level no price is asked for and the labels keep their earlier text. Otherwise
    // the price is rounded to a whole number for display, so 149.6 reads "150", while the purchase
    // itself uses the unrounded value.
    if (!IsUpgradeCompleted())
        for (const Ref<spxTextMesh>& label : priceLabels)
            label->SetText(fmt::format("{:.0f}", currentUpgradeInfo->CurrentPrice()));

    iconSprite->SetSprite(currentUpgradeInfo->SpriteName());
    // The number tag in the translated name is replaced with the current level, not with the level
    // about to be bought.
    upgradeNameLabel->SetText(
        StringExtension::Replace(LocalisationManager::LocalizedStringOrSource(currentUpgradeInfo->UpgradeName()),
                                 Constants::LocalizationTags::NUMBER, std::to_string(currentUpgradeInfo->Level())));
    upgradeDescriptionLabel->SetText(currentUpgradeInfo->UpgradeDescription());
    UpdateNotificationVisibility();
    // Comes last because the texts and the active groups set above can change the sizes that the
    // layout works with.
    rootLayouter->UpdateLayout();
}

void GUIUpgradeControl::UpdateNotificationVisibility() {
    // Outside the tutorial any unfinished upgrade counts; during it only the demanded one does.
    const bool isOnSale = !IsUpgradeCompleted() && (!isTutorialActivated || isUpgradeForTutorial);
    // The notification is for a folded card only, since an open one already shows its button. The
    // social offer is asked about only when the coins do not suffice.
    notificationLayouter->Owner()->SetActive(!IsVisible() && isOnSale &&
                                             (IsPurchaseAvailable() || IsSocialUpgradeAvailable()));
}

void GUIUpgradeControl::UpdateTutorialAnimationsVisibility(bool isForcedDisappear) {
    // At most one hand is visible: the one on the button while the card is open, the one on the
    // icon while it is folded. Cards that the tutorial does not demand show neither.
    const bool isPointedAt = !isForcedDisappear && IsDemanded();
    buyButtonTutorialAnimationObject->SetActive(isPointedAt && IsVisible());
    iconTutorialAnimationObject->SetActive(isPointedAt && !IsVisible());
}

void GUIUpgradeControl::UpgradeButton_OnDown() {
    // A press that merely unfolds the card must not buy as well, so it does not count as a hold.
    isPressed = !OpenIfFolded();
    // Zero makes the next Update buy at once, without waiting for the first interval.
    currentTimeForNewUpgrade = 0;
    reductionCount = 0;
}

void GUIUpgradeControl::UpgradeButton_OnUp() {
    isPressed = false;
}

// Acts as the repeat timer of a held button. Reaching the maximum level stops the buying even if
// the button is still down.
void GUIUpgradeControl::Update() {
    if (!isPressed || IsUpgradeCompleted())
        return;
    if (currentTimeForNewUpgrade > 0) {
        currentTimeForNewUpgrade -= Time::DeltaTime();
        // The frame in which the timer runs out also returns here, so the purchase follows on the
        // next Update.
        return;
    }
    UpgradeButton_OnClick();
    // The count rises before it is used, so even the first wait is shortened. With the defaults
    // 0.5, 0.05 and 0.1 the waits are 0.45 s, 0.40 s and so on down to 0.10 s after the eighth
    // purchase, where the minimum holds them.
    const float shortened = maxIntervalBetweenPurchases - static_cast<float>(++reductionCount) * reductionOfTime;
    currentTimeForNewUpgrade = std::max(shortened, minIntervalBetweenPurchases);
}

// Called from Update for each step of a hold, not by a click event.
void GUIUpgradeControl::UpgradeButton_OnClick() {
    if (!IsVisible())
        return;
    if (!IsPurchaseAvailable()) {
        // Running out of coins ends the hold, so coins that arrive later do not resume buying
        // until the button is pressed again.
        isPressed = false;
        return;
    }
    // Reporting and paying both read the price, and the report also reads the level, so they have
    // to run before ApplyUpgrade raises the level.
    ReportPurchase();
    StatsManager::CommonStats().DecreaseCoins(currentUpgradeInfo->CurrentPrice());
    ApplyUpgrade();
}

void GUIUpgradeControl::ReportPurchase() const {
    using namespace AnalyticsKeys;
    GameStatistics& stats = StatsManager::GameStats();
    const std::string type = EnumName(currentUpgradeInfo->Type());
    const float minutes = StatsManager::CommonStats().TotalGameMinutes();

    // The two flags work as a small counter. The first purchase only sets its flag, the second
    // sets the other and sends an extra event, and later ones pass both branches by. The two
    // events below go out for every paid purchase.
    if (!stats.IsFirstUpgradeBought()) {
        stats.IsFirstUpgradeBought.Set(true);
    } else if (!stats.IsSecondUpgradeBought()) {
        stats.IsSecondUpgradeBought.Set(true);
        AnalyticsStatistics::SendGameEvent(BUY_SECOND_UPGRADE, {{Params::MATCHES_COUNT, stats.MatchesCount()},
                                                                {Params::CONTENT_TYPE, type},
                                                                {Params::MINUTES_IN_GAME, minutes}});
    }
    AnalyticsStatistics::SendGameEvent(
        BUY_UPGRADE, {{Params::UPGRADE_COUNTS, currentUpgradeInfo->Level()}, {Params::CONTENT_TYPE, type}});
    AnalyticsStatistics::SendGameEvent(SPEND_INGAME_CURRENCY,
                                       {{Params::CURRENCY_TYPE, Params::CurrencyType::COINS},
                                        {Params::CURRENCY_AMOUNT, currentUpgradeInfo->CurrentPrice()},
                                        {Params::CONTENT_CLASS, Params::ContentClass::UPGRADE},
                                        {Params::CONTENT_TYPE, type},
                                        {Params::MINUTES_IN_GAME, minutes}});
}

// Shared end of the paid and the free route; it takes no coins. The level goes up first so that
// the redraw and the listeners of OnUpgradeBought see the new one.
void GUIUpgradeControl::ApplyUpgrade() {
    currentUpgradeInfo->UpgradeLevel();
    MissionsManager::Instance()->AddMissionProgress(MissionType::UpgradeTimes, 1);
    InitializeBuyUpgradeLayouters();
    Celebrate();
    OnUpgradeBought.Raise(currentUpgradeInfo->Type());
}

void GUIUpgradeControl::Celebrate() {
    PlayKeptEffect(iconEffect, ParticleSystemKeys::SCREEN_UPGRADE_ICON_UNLOCK, iconEffectParentTransform);
    PlayKeptEffect(buttonEffect, ParticleSystemKeys::SCREEN_UPGRADE_BUTTON, upgradeButton->GetTransform());
    Replay(*upgradeIconTweenScale);
    // Ends the sound of the previous purchase before starting the next, so that rapid buying does
    // not stack copies of it. The new id is kept for the next call.
    SoundManager::Instance()->StopSound(upgradeSoundGuid);
    upgradeSoundGuid = SoundManager::Instance()->PlaySound(AudioKeys::BUTTON_UPGRADE_CLICK);
    VibrationManager::Instance()->PlayVibration(VibrationCustomTypes::ButtonUpgrade);
}

void GUIUpgradeControl::BlockedButton_OnClick() {
    if (OpenIfFolded())
        return;
    SoundManager::Instance()->PlaySound(AudioKeys::BUTTON_CLICK_3);
    Replay(*disableButtonShakeTweener);
}

void GUIUpgradeControl::SocialButton_OnClick() {
    if (OpenIfFolded())
        return;
    SoundManager::Instance()->PlaySound(AudioKeys::BUTTON_CLICK_3);
    // Without a noted popup the tap gives only the click sound.
    if (socialRewardPopup != GUIPopupType::None)
        GUIPopupManager::Instance()->ShowPopup(socialRewardPopup);
}

void GUIUpgradeControl::SubscribeManager_OnRewardReceived() {
    // Every enabled card hears this event, so the type decides which one takes the reward.
    if (currentUpgradeInfo->Type() != ProposalManager::Instance()->CurrentSocialUpgradeType())
        return;
    // Claimed before ApplyUpgrade, whose redraw asks the manager about the social offer again.
    ProposalManager::Instance()->ClaimFreeUpgrade();
    ApplyUpgrade();
}
