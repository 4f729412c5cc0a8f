/*
 * Tells how many days of bonus are waiting and moves the date they are counted from. That date is
 * read through LastBonusRewardDate and written through SetLastBonusRewardDate, which also updates
 * the notification. ClaimReward moves the date and sets flags but pays no coins itself.
 */
#include "progression/rewards/BonusManager.h"

#include "engine/assets/ContentCheck.h"
#include "platform/notifications/NotificationManager.h"
#include "progression/offers/ProposalManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeManager.h"

using namespace engine;

void BonusManager::Describe(Fields<BonusManager>& fields) {
    fields.Add("coinsForDay", &BonusManager::coinsForDay);
    fields.Add("upgradePriceMultiplier", &BonusManager::upgradePriceMultiplier);
}

void BonusManager::Validate(ContentCheck& check) const {
    check.Require(upgradePriceMultiplier > 0, "without a price multiplier upgrades are free and rewards pay nothing");
}

DateTime BonusManager::CheckedDate() {
    return StatsManager::CommonStats().CheckedUtcTime();
}

int BonusManager::CoinsForDay() const {
    return std::max(coinsForDay, TruncateToInt(UpgradeManager::Instance()->AverageUpgradesPrice()));
}

DateTime BonusManager::LastBonusRewardDate() const {
    return PulledBack(lastBonusRewardDate, CheckedDate(), StatsManager::CommonStats().LatestBelievedChecked());
}

void BonusManager::SetLastBonusRewardDate(DateTime date) {
    lastBonusRewardDate.Set(date);
    NotificationManager::Instance()->UpdateNotification(LocalNotificationType::BonusReward);
}

// Not a plain getter: a call with no date yet starts the count and answers 1.
int BonusManager::BonusRewardCount() {
    if (LastBonusRewardDate() != DateTime())
        return DaysSinceLastBonus();
    SetLastBonusRewardDate(CheckedDate());
    return 1;
}

// The first bonus falls on the day that starts the count, and so has no day of its own to show for it.
bool BonusManager::IsRewardAvailable() const {
    return !isFirstRewardClaimed() || DaysSinceLastBonus() > 0;
}

bool BonusManager::ClaimReward() {
    if (!IsRewardAvailable())
        return false;
    isFirstRewardClaimed.Set(true);
    ProposalManager::Instance()->IsAllowedDailyCoinsReward.Set(false);
    // Moves the date by whole days, not to the present moment: with 2 days due, Monday 18:00
    // becomes Wednesday 18:00 even if the claim comes at 20:00. The floor at 0 keeps a negative
    // count from moving it back.
    if (LastBonusRewardDate() == DateTime())
        SetLastBonusRewardDate(CheckedDate());
    else
        SetLastBonusRewardDate(LastBonusRewardDate() + TimeSpan::FromDays(std::max(DaysSinceLastBonus(), 0)));
    return true;
}
