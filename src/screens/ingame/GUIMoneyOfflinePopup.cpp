/*
 * Works out a reward, shows it in a plain and a multiplied form, and pays one of them when a claim
 * is pressed. Show fills coins first, then multipliedCoins, then the labels. Both claims end in
 * Pay, which adds the coins, clears the stored reward and hides the popup. If the game goes to the
 * background first, the reward can be stored instead of paid. The checks of IsLeaving in front of
 * the buttons and the suspend handler keep one reward from being handled twice.
 */
#include "screens/ingame/GUIMoneyOfflinePopup.h"

#include "core/CustomDebug.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/shell/GameManager.h"
#include "core/text/LocalisationManager.h"
#include "core/text/LocalizationKeys.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/time/Time.h"
#include "level/LevelManager.h"
#include "platform/ads/AdvertisingManager.h"
#include "platform/analytics/AnalyticsKeys.h"
#include "progression/bats/BitManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeInfo.h"
#include "progression/upgrades/UpgradeManager.h"
#include "screens/ingame/AnchoredEffect.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/sprites/spxSprite.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

namespace {

// Both offsets are applied in the base InitializeCoins, so a popup that replaces that method keeps
// its own layout.
constexpr float ANIMATION_TOP_OFFSET = 170;
constexpr float BUTTON_BOTTOM_OFFSET = 60;

// Falls back to 1, which leaves the reward as it is, when the upgrade is missing.
float MoneyUpgradeValue() {
    if (const Ref<UpgradeInfo> upgrade = UpgradeManager::Instance()->GetUpgradeInfo(UpgradeType::MoneyMultiplayer))
        return upgrade->CurrentValue();
    CustomDebug::LogWarning("Upgrade for money multiplier not found!");
    return 1;
}

// The longer the absence, the larger the share of the upgrade price. With delays of 1000 and 5000
// seconds, an absence of 3000 gives 0.5; a price of 400 makes that 200 coins, and an upgrade of
// 1.5 with a booster of 2 raises it to 600.
int CoinsForAbsence(TimeSpan absence) {
    const Ref<ProposalManager> offers = ProposalManager::Instance();
    const float share = InverseLerp(offers->MinDelayForOfflinePopup(), offers->MaxDelayForOfflinePopup(),
                                    static_cast<float>(absence.TotalSeconds()));
    // The minimum is applied before the upgrade and the booster, so they raise it too.
    const float base =
        std::max(UpgradeManager::Instance()->OfflineEarningUpgradesPrice() * share, offers->MinRewardForOffline());
    const float booster = BitManager::Instance()->GetBoosterMultiplier(BitBoosterType::OfflineCoins);
    return TruncateToInt(booster * (MoneyUpgradeValue() * base));
}

void SetTexts(const std::vector<Ref<spxTextMesh>>& labels, const std::string& text) {
    for (const Ref<spxTextMesh>& label : labels)
        label->SetText(text);
}

} // namespace

void GUIMoneyOfflinePopup::CoinsMultiplierInfo::Describe(Fields<CoinsMultiplierInfo>& fields) {
    fields.Add("type", &CoinsMultiplierInfo::type);
    fields.Add("multiplier", &CoinsMultiplierInfo::multiplier);
    fields.Add("spriteName", &CoinsMultiplierInfo::spriteName);
}

void GUIMoneyOfflinePopup::Describe(Fields<GUIMoneyOfflinePopup>& fields) {
    using Self = GUIMoneyOfflinePopup;
    fields.Base<GUIPopup>();
    fields.Add("animationTopOffsetCell", &Self::animationTopOffsetCell);
    fields.Add("buttonBottomOffsetCell", &Self::buttonBottomOffsetCell);
    fields.Add("claimButtonList", &Self::claimButtonList);
    fields.Add("claimXButtonList", &Self::claimXButtonList);
    fields.Add("skipButton", &Self::skipButton);
    fields.Add("claimLabelList", &Self::claimLabelList);
    fields.Add("claimXLabelList", &Self::claimXLabelList);
    fields.Add("claimXFixedLabelList", &Self::claimXFixedLabelList);
    fields.Add("videoLayouter", &Self::videoLayouter);
    fields.Add("fixedLayouter", &Self::fixedLayouter);
    fields.Add("coinsMultiplierSprites", &Self::coinsMultiplierSprites);
    fields.Add("multipliersInfos", &Self::multipliersInfos);
    fields.Add("isNeedToStoreReward", &Self::isNeedToStoreReward);
    fields.Add("popupAnimation", &Self::popupAnimation);
    fields.Add("popupAnimationEffectTransform", &Self::popupAnimationEffectTransform);
    fields.Add("popupAnimationEffectEvent", &Self::popupAnimationEffectEvent);
}

void GUIMoneyOfflinePopup::Validate(ContentCheck& check) const {
    GUIPopup::Validate(check);
    // An event name that the rig lacks would never match in PopupAnimation_State_Event, and the
    // gold would silently not appear.
    RigCheck::RequireEvent(check, popupAnimation, popupAnimationEffectEvent);
}

void GUIMoneyOfflinePopup::Awake() {
    // Read once on waking and kept, because InitializeCoins needs it later, during Show.
    timeOffline = ProposalManager::Instance()->OfflineAbsence();
}

void GUIMoneyOfflinePopup::OnEnable() {
    GUIPopup::OnEnable();
    // The check runs at each click, not when the listener is added. The handlers are virtual, so a
    // press reaches the override of a derived popup.
    const auto listenUntilLeaving = [this](Ref<spxUIItem> button, void (GUIMoneyOfflinePopup::*handler)()) {
        Listen(button->OnClick, [this, handler] {
            if (!IsLeaving())
                (this->*handler)();
        });
    };
    for (const Ref<spxUIItem>& button : claimButtonList)
        listenUntilLeaving(button, &GUIMoneyOfflinePopup::ClaimButton_OnClick);
    for (const Ref<spxUIItem>& button : claimXButtonList)
        listenUntilLeaving(button, &GUIMoneyOfflinePopup::ClaimXButton_OnClick);
    if (skipButton)
        listenUntilLeaving(skipButton, &GUIMoneyOfflinePopup::SkipButton_OnClick);
    if (popupAnimation)
        Listen(popupAnimation->OnEvent, &GUIMoneyOfflinePopup::PopupAnimation_State_Event);
    Listen(GameManager::OnGameSuspend,
           [this](bool isEnteredBackground, TimeSpan) { GameManager_OnGameSuspend(isEnteredBackground); });
}

void GUIMoneyOfflinePopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(onFinished, immediately, delay, callInvokes);
    for (const Ref<SceneObject>& object : videoLayouter)
        object->SetActive(false);
    for (const Ref<SceneObject>& object : fixedLayouter)
        object->SetActive(true);
    // The order matters: the multiplied amount is computed from coins, and the labels below need
    // both.
    InitializeCoins();
    InitializeMultipliedCoins();
    SetTexts(claimLabelList, SetRewardLabelText(coins));
    SetTexts(claimXLabelList, SetRewardLabelText(multipliedCoins));
    SetTexts(claimXFixedLabelList, SetRewardLabelText(multipliedCoins));
}

void GUIMoneyOfflinePopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Hide(onFinished, immediately, delay, callInvokes);
    // Raised as soon as the base Hide has been called, without waiting for onFinished, so a
    // listener must not take the popup for gone.
    if (LevelManager::Instance()->CurrentLevelState() == LevelState::MainMenu)
        OnMoneyOfflineHide.Raise();
}

// The gold keeps falling over a paused game.
void GUIMoneyOfflinePopup::Update() {
    // The handler is null until the animation has raised its event. At a time scale of zero the
    // effect is moved on by unscaled time; otherwise nothing is done here.
    if (animationEffectHandler && Time::TimeScale() <= 0)
        animationEffectHandler->Simulate(Time::UnscaledDeltaTime(), true, false, false);
}

std::string GUIMoneyOfflinePopup::SetRewardLabelText(int reward) {
    return LocalisationManager::Instance()->GetTextByKey(LocalizationKeys::CLAIM_PROGRESS_PREFIX) +
           std::to_string(reward);
}

void GUIMoneyOfflinePopup::InitializeCoins() {
    coins = CoinsForAbsence(timeOffline);
    // The offline popup hides its plain claim and skip buttons, which leaves the multiplied claim.
    for (const Ref<spxUIItem>& button : claimButtonList)
        button->Owner()->SetActive(false);
    if (skipButton)
        skipButton->Owner()->SetActive(false);
    if (animationTopOffsetCell)
        animationTopOffsetCell->SetSizeValue(ANIMATION_TOP_OFFSET);
    if (buttonBottomOffsetCell)
        buttonBottomOffsetCell->SetSizeValue(BUTTON_BOTTOM_OFFSET);
}

void GUIMoneyOfflinePopup::InitializeMultipliedCoins() {
    const CoinsMultiplierInfo* doubled = nullptr;
    const CoinsMultiplierInfo* plain = nullptr;
    // If a type occurs more than once, its last entry counts.
    for (const CoinsMultiplierInfo& info : multipliersInfos) {
        if (info.type == GUIMoneyPopupMultiplierType::X2)
            doubled = &info;
        else if (info.type == GUIMoneyPopupMultiplierType::None)
            plain = &info;
    }
    // The X2 entry wins unless it is missing or the None entry has a larger multiplier: 2 against
    // 3 takes the None entry, while 2 against 2 stays with X2.
    currentPopupInfo = !doubled || (plain && plain->multiplier > doubled->multiplier) ? plain : doubled;
    // Neither type was found. The pointer stays null, so code that reads it has to allow for that.
    if (!currentPopupInfo) {
        CustomDebug::LogWarning("Can't find popup info for type X2");
        return;
    }
    for (const Ref<spxSprite>& sprite : coinsMultiplierSprites)
        sprite->SetSprite(currentPopupInfo->spriteName);
    // A double holds every int exactly, while a float would start to round above 16,777,216 coins.
    multipliedCoins = TruncateToInt(static_cast<double>(coins) * currentPopupInfo->multiplier);
}

void GUIMoneyOfflinePopup::ClaimButton_OnClick() {
    // In the level popup, taking the plain amount counts as skipping the multiplied one. In the
    // offline popup the skip button reports that instead.
    if (popupType == GUIPopupType::LevelProgressPopup)
        ReportSkip();
    Pay(coins);
}

void GUIMoneyOfflinePopup::SkipButton_OnClick() {
    if (popupType == GUIPopupType::MoneyOffline)
        ReportSkip();
    // Closes without going through Pay, so neither the balance nor the stored reward changes.
    Hide();
}

// Does not check for a second call itself; callers must have tested IsLeaving.
void GUIMoneyOfflinePopup::Pay(int amount) {
    StatsManager::CommonStats().AddCoins(static_cast<float>(amount));
    // Wipes an amount that an earlier suspend may have stored, now that the reward is paid.
    SetSkippedMoney(0, GUIMoneyPopupMultiplierType::None);
    Hide();
}

void GUIMoneyOfflinePopup::ReportSkip() const {
    // The placement is the multiplier that was on offer, or 1 when no entry was found.
    AnalyticsStatistics::SendGameEvent(
        AnalyticsKeys::VIDEO_SKIP,
        {{AnalyticsKeys::Params::PLACEMENT, currentPopupInfo ? currentPopupInfo->multiplier : 1}});
}

void GUIMoneyOfflinePopup::SetSkippedMoney(int value, GUIMoneyPopupMultiplierType multiplierType) const {
    if (!isNeedToStoreReward)
        return;
    ProposalManager::Instance()->SkippedMoneyForOfflineReward.Set(value);
    ProposalManager::Instance()->SkippedOfflineMultiplierType.Set(multiplierType);
}

void GUIMoneyOfflinePopup::GameManager_OnGameSuspend(bool isEnteredBackground) {
    // After a claim the coins are already paid, so storing them while the popup is leaving would
    // keep the same reward a second time.
    if (!isEnteredBackground || !isNeedToStoreReward || IsLeaving())
        return;
    const Ref<AdvertisingManager> advertising = AdvertisingManager::Instance();
    // While a video is requested or showing, going to the background must not close the popup.
    if (advertising->IsVideoRequestActive() || advertising->IsVideoShowing())
        return;
    // Stores the plain amount and the type of the multiplier apart, not the multiplied amount.
    SetSkippedMoney(coins, currentPopupInfo ? currentPopupInfo->type : GUIMoneyPopupMultiplierType::None);
    Hide();
}

void GUIMoneyOfflinePopup::PopupAnimation_State_Event(const TrackEntry&, const ClipEvent& event) {
    if (event.name != popupAnimationEffectEvent)
        return;
    // The effect is created at the first event and played again at later ones.
    if (!animationEffectHandler)
        animationEffectHandler =
            CreateAnchoredEffect(ParticleSystemKeys::GRAIL_GOLD, false, popupAnimationEffectTransform);
    animationEffectHandler->Play();
}
