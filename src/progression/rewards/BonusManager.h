#pragma once

#include "core/singletons/SingletonComponent.h"
#include "progression/stats/Stored.h"

// The daily bonus of coins, and the clock that it shares with the tournament.
class BonusManager : public SingletonComponent<BonusManager> {
public:
    static void Describe(engine::Fields<BonusManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // UTC, corrected by the time service, and never before the last time that it gave.
    static engine::DateTime CheckedDate();
    float UpgradePriceMultiplier() const { return upgradePriceMultiplier; }
    int CoinsForDay() const;

    // Where the bonus's days begin. It moves in whole days, and is pulled back when no believed clock has reached it.
    engine::DateTime LastBonusRewardDate() const;
    void SetLastBonusRewardDate(engine::DateTime date);
    engine::DateTime NextBonusRewardDate() const { return LastBonusRewardDate() + engine::TimeSpan::FromDays(1); }

    // The days that are due. The first reading ever starts the count, and is 1.
    int BonusRewardCount();
    bool IsRewardAvailable() const;
    // Uses up today's bonus; false if it is gone already. The caller adds CoinsForDay when this is true.
    [[nodiscard]] bool ClaimReward();

private:
    int DaysSinceLastBonus() const { return (CheckedDate() - LastBonusRewardDate()).Days(); }

    int coinsForDay = 1000; // the least that it pays
    float upgradePriceMultiplier = 0;

    Stored<engine::DateTime> lastBonusRewardDate{"bonus_reward_date"};
    Stored<bool> isFirstRewardClaimed{"is_first_bonus_reward_claimed"};
};
