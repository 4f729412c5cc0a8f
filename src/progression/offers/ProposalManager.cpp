/*
 * Chooses the offer on the menu card, times the free chest and queues the popups that greet a
 * returning player. OnEnable ties it to game events: loading restores the chest countdown and
 * fills the card's budgets, a return from the background may queue popups, and a day change renews
 * the daily allowances. Update then runs the countdown frame by frame. The saved LastFreeChestTime
 * outlives a session while freeChestTimer does not, so the timer is rebuilt from the date after
 * loading.
 */
#include "progression/offers/ProposalManager.h"

#include "core/shell/GameManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/time/Time.h"
#include "platform/ads/AdvertisingManager.h"
#include "platform/notifications/NotificationManager.h"
#include "progression/rewards/BonusManager.h"
#include "progression/rewards/GiftManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "screens/menu/GUIProposalControl.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;

namespace {

constexpr int OFFLINE_POPUP_WEIGHT = 110;
constexpr int BONUS_POPUP_WEIGHT = 100;

void QueueOnce(GUIPopupType type, int weight) {
    GUIPopupManager::Instance()->ShowPopup(type, {}, false, /*isDuplicationAllowed*/ false, weight);
}

} // namespace

void ProposalManager::MenuScreenProposalAvailabilityInfo::Describe(Fields<MenuScreenProposalAvailabilityInfo>& fields) {
    fields.Add("proposalType", &MenuScreenProposalAvailabilityInfo::proposalType);
    fields.Add("matchesCountShowingOnScreen", &MenuScreenProposalAvailabilityInfo::matchesCountShowingOnScreen);
}

void ProposalManager::Describe(Fields<ProposalManager>& fields) {
    fields.Add("secondsBetweenFreeChestProposals", &ProposalManager::secondsBetweenFreeChestProposals);
    fields.Add("maxMatchesForFreeChests", &ProposalManager::maxMatchesForFreeChests);
    fields.Add("coinsPriceForGameChest", &ProposalManager::coinsPriceForGameChest);
    fields.Add("minFlyingMoneyMultiplier", &ProposalManager::minFlyingMoneyMultiplier);
    fields.Add("maxFlyingMoneyMultiplier", &ProposalManager::maxFlyingMoneyMultiplier);
    fields.Add("flyingMoneyMultiplierCurve", &ProposalManager::flyingMoneyMultiplierCurve);
    fields.Add("minMatchesForOfflinePopup", &ProposalManager::minMatchesForOfflinePopup);
    fields.Add("minRewardForOffline", &ProposalManager::minRewardForOffline);
    fields.Add("minDelayForOfflinePopup", &ProposalManager::minDelayForOfflinePopup);
    fields.Add("maxDelayForOfflinePopup", &ProposalManager::maxDelayForOfflinePopup);
    fields.Add("rewardSocialMultiplier", &ProposalManager::rewardSocialMultiplier);
    fields.Add("cooldawnShowInstagram", &ProposalManager::cooldawnShowInstagram);
    fields.Add("popupsPriority", &ProposalManager::popupsPriority);
    fields.Add("upgradePopupsPriority", &ProposalManager::upgradePopupsPriority);
    fields.Add("minimumMatchesForProposalPopups", &ProposalManager::minimumMatchesForProposalPopups);
    fields.Add("matchesBetweenProposalPopups", &ProposalManager::matchesBetweenProposalPopups);
    fields.Add("basicProposalsAvailabilityInfos", &ProposalManager::basicProposalsAvailabilityInfos);
    fields.Add("specialProposalsAvailabilityInfos", &ProposalManager::specialProposalsAvailabilityInfos);
    fields.Add("defaultMenuScreenProposalType", &ProposalManager::defaultMenuScreenProposalType);
    fields.Add("minMatchesForSocialUpgrades", &ProposalManager::minMatchesForSocialUpgrades);
    fields.Add("matchesToShowFreeUpgrade", &ProposalManager::matchesToShowFreeUpgrade);
    fields.Add("matchesWaitFreeUpgradesAfterSkip", &ProposalManager::matchesWaitFreeUpgradesAfterSkip);
    fields.Add("hoursBetweenOfferWalls", &ProposalManager::hoursBetweenOfferWalls);
    fields.Add("minHoursForFirstOfferWall", &ProposalManager::minHoursForFirstOfferWall);
    fields.Add("revivesPerDay", &ProposalManager::revivesPerDay);
}

void ProposalManager::Validate(ContentCheck& check) const {
    // MenuProposalType returns the default without asking IsProposalAvailable, so a gift set here
    // would skip its own check.
    check.Require(defaultMenuScreenProposalType != MenuScreenProposalType::DailyGift,
                  "DailyGift as the default offer could be claimed without end");
    check.Require(minDelayForOfflinePopup < maxDelayForOfflinePopup,
                  "offline earnings never grow unless the maximum delay is above the minimum");
    // ShowProposalPopup divides by this count to take a remainder, so 0 would be undefined
    // behaviour.
    check.Require(matchesBetweenProposalPopups >= 1, "matchesBetweenProposalPopups is at least 1");
    for (const MenuScreenProposalAvailabilityInfo& info : basicProposalsAvailabilityInfos)
        check.Require(info.matchesCountShowingOnScreen >= 1, "matchesCountShowingOnScreen is at least 1");
}

void ProposalManager::OnEnable() {
    Listen(GameManager::OnLoadFinished, &ProposalManager::GameManager_OnLoadFinished);
    Listen(GameManager::OnGameSuspend, &ProposalManager::GameManager_OnGameSuspend);
    Listen(CommonStatistics::OnDaysPassed, &ProposalManager::CommonStatistics_OnDaysPassed);
    Listen(GameStatistics::OnMatchesCountChanged, [this](int) { RecalculateFreeUpgrades(); });
    Listen(GUIProposalControl::OnFreeChestClicked, &ProposalManager::GUIProposalControl_OnFreeChestClicked);
    Listen(freeChestTimer.OnTimerChanged, [](int seconds) {
        if (seconds != 0)
            OnFreeChestTimerTimeChange.Raise(seconds);
    });
}

void ProposalManager::GameManager_OnLoadFinished() {
    // A clock set back puts the saved date in the future and makes the difference negative.
    // Without the floor at 0 the wait would exceed a full interval: with 3600 seconds between
    // chests and a clock 600 seconds behind the saved date, 4200 instead of 3600.
    const double elapsed = std::max((DateTime::Now() - LastFreeChestTime()).TotalSeconds(), 0.0);
    if (elapsed < secondsBetweenFreeChestProposals)
        StartFreeChestTimer(secondsBetweenFreeChestProposals - static_cast<float>(elapsed));
    ResetMenuBudgets();
    // A popup counts as offered until the next load, day change or move to the background, since
    // each of them empties the list.
    RefreshProposalPopups();
}

void ProposalManager::CommonStatistics_OnDaysPassed(int) {
    RefreshProposalPopups();
    // Sets the allowance rather than adding to it, so unused revives do not carry over: with 3 a
    // day, three days away still give 3, not 9.
    SetCountAllowedReviveToday(revivesPerDay);
    IsAllowedDailyCoinsReward.Set(true);
}

void ProposalManager::GameManager_OnGameSuspend(bool isEnteredBackground, TimeSpan currentTimeInterval) {
    if (isEnteredBackground) {
        RefreshProposalPopups();
        return;
    }
    if (IsOfflinePopupDue(currentTimeInterval)) {
        offlineAbsence = currentTimeInterval;
        QueueOnce(GUIPopupType::MoneyOffline, OFFLINE_POPUP_WEIGHT);
    }
    // Not an alternative to the offline popup: a long enough absence can queue both.
    if (IsDailyBonusPopupDue())
        QueueOnce(GUIPopupType::BonusReward, BONUS_POPUP_WEIGHT);
}

// Uses the same two tests as GameManager_OnGameSuspend but queues nothing. A condition added there
// and not inside these tests would make this answer wrong.
bool ProposalManager::IsPopupWillBeShowed(TimeSpan currentTimeInterval) const {
    return IsOfflinePopupDue(currentTimeInterval) || IsDailyBonusPopupDue();
}

bool ProposalManager::IsOfflineEarningPopupAvailable() const {
    const Ref<AdvertisingManager> advertising = AdvertisingManager::Instance();
    return StatsManager::GameStats().MatchesCount() >= minMatchesForOfflinePopup &&
           !advertising->IsVideoRequestActive() && !advertising->IsVideoShowing() &&
           TutorialManager::Instance()->IsHitTutorialFinished();
}

bool ProposalManager::IsOfflinePopupDue(TimeSpan absence) const {
    return absence.TotalSeconds() >= minDelayForOfflinePopup && IsOfflineEarningPopupAvailable();
}

// The day change renews the flag, but it is the bonus's own clock that says whether there is one to claim.
bool ProposalManager::IsDailyBonusPopupDue() const {
    return IsAllowedDailyCoinsReward() && BonusManager::Instance()->IsRewardAvailable() &&
           TutorialManager::Instance()->IsHitTutorialFinished();
}

float ProposalManager::FlyingMoneyMultiplier() const {
    // The curve is read at 1, so the result depends on content alone and not on the match. With
    // bounds 0.5 and 1.5 a curve value of 1 gives 1.5; with equal bounds the curve has no effect.
    return Lerp(minFlyingMoneyMultiplier, maxFlyingMoneyMultiplier, flyingMoneyMultiplierCurve.Evaluate(1));
}

// Records the choice and pays no coins. Two refusals and then a multiplied claim take the count
// through 1, 2 and 0.
void ProposalManager::ClaimMoneyFlyingCoins(bool isCoinsMultiplied) {
    RefusedMultipliedClaimsCount.Set(isCoinsMultiplied ? 0 : RefusedMultipliedClaimsCount() + 1);
}

bool ProposalManager::IsProposalAvailable(MenuScreenProposalType type) const {
    return (type == MenuScreenProposalType::DailyGift && GiftManager::Instance()->IsDailyGiftAvailable()) ||
           (type == MenuScreenProposalType::FreeChest && IsFreeChestAvailable());
}

void ProposalManager::ResetMenuBudgets() {
    for (MenuScreenProposalAvailabilityInfo& info : basicProposalsAvailabilityInfos)
        info.matchesCountShowingOnScreenLeft = info.matchesCountShowingOnScreen;
}

// Looks for an available offer in the order of the content lists, basic ones first. One with
// budget left wins at once; an available one without it is passed over for a later one that has
// some. Not const, since it may refill the budgets.
MenuScreenProposalType ProposalManager::MenuProposalType() {
    std::optional<MenuScreenProposalType> firstSpent;
    for (const MenuScreenProposalAvailabilityInfo& info : basicProposalsAvailabilityInfos) {
        if (!IsProposalAvailable(info.proposalType))
            continue;
        if (info.matchesCountShowingOnScreenLeft >= 1)
            return info.proposalType;
        // value_or keeps the type already held, so the earliest offer without budget is the one
        // remembered.
        firstSpent = firstSpent.value_or(info.proposalType);
    }
    if (firstSpent) {
        // Reached when basic offers are available but none of them has budget left. The refill
        // covers the whole basic list, so entries unavailable now start afresh too.
        ResetMenuBudgets();
        return *firstSpent;
    }
    for (const MenuScreenProposalType type : specialProposalsAvailabilityInfos)
        if (IsProposalAvailable(type))
            return type;
    return defaultMenuScreenProposalType;
}

DateTime ProposalManager::NextFreeChestDate() const {
    return LastFreeChestTime() + TimeSpan::FromSeconds(secondsBetweenFreeChestProposals);
}

void ProposalManager::GUIProposalControl_OnFreeChestClicked() {
    // The first click starts the timer, so a second one during the wait ends here without moving
    // the date.
    if (!IsFreeChestAvailable())
        return;
    // NextFreeChestDate() is worked out from this date, so it is set before StartFreeChestTimer
    // asks for the notification to be updated.
    LastFreeChestTime.Set(DateTime::Now());
    GUIScreenManager::Instance()->HideCurrentAndShow(GUIScreenType::Roulette, {}, false, /*isNeedDestroyScreen*/ true,
                                                     false, /*isNeedToEnqueue*/ true);
    StartFreeChestTimer(secondsBetweenFreeChestProposals);
}

void ProposalManager::StartFreeChestTimer(float seconds) {
    freeChestTimer.SetTimerInSeconds(seconds);
    // An inactive timer means an available chest, so 0 or less opens it at once. The event below
    // comes after this line so that listeners get the new state.
    freeChestTimer.SetIsActive(seconds > 0);
    OnFreeChestStateChange.Raise(IsFreeChestAvailable());
    NotificationManager::Instance()->UpdateNotification(LocalNotificationType::FreeChest);
}

void ProposalManager::Update() {
    if (IsFreeChestAvailable())
        return;
    freeChestTimer.UpdateTimer(Time::DeltaTime());
    // True is raised in the frame in which the timer goes inactive; from the next frame on the
    // early return above keeps it from repeating.
    if (IsFreeChestAvailable())
        OnFreeChestStateChange.Raise(true);
}
