#pragma once

#include "core/singletons/SingletonComponent.h"
#include "engine/math/Curve.h"
#include "progression/stats/Stored.h"
#include "progression/upgrades/UpgradeType.h"
#include "ui/controls/GUITimer.h"
#include "ui/popups/GUIPopupType.h"

ENGINE_ENUM(MenuScreenProposalType, None = 0, DailyGift = 1, FreeChest = 2);
ENGINE_ENUM(GUIMoneyPopupMultiplierType, None = 0, X2 = 1, X4 = 2, X6 = 3, X8 = 4);

// Decides which offer or popup the player is shown, and when.
class ProposalManager : public SingletonComponent<ProposalManager> {
public:
    struct MenuScreenProposalAvailabilityInfo {
        static void Describe(engine::Fields<MenuScreenProposalAvailabilityInfo>& fields);

        MenuScreenProposalType proposalType = MenuScreenProposalType::None;
        int matchesCountShowingOnScreen = 1;
        int matchesCountShowingOnScreenLeft = 0;
    };

    static void Describe(engine::Fields<ProposalManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // Whether the chest is available, and the seconds until it is.
    static inline engine::Event<bool> OnFreeChestStateChange;
    static inline engine::Event<int> OnFreeChestTimerTimeChange;

    // After a result: every few matches this opens a popup that asks something of the player.
    void ShowProposalPopup();
    bool IsOfferwallAvailable() const;
    bool IsOfferwallProposalAvailable() const;

    // The card that offers an upgrade for a follow, a like or a comment.
    bool IsSocialProposalAvailable() const;
    GUIPopupType GetAvailableUpgradePopup(bool isSocialUpgrade) const;
    void RecalculateFreeUpgrades();
    void ClaimFreeUpgrade();
    UpgradeType GenerateProposalUpgrade();
    // Empty when there is nothing to link to.
    static std::string SocialUrlLink();
    float RewardSocialMultiplier() const { return rewardSocialMultiplier; }

    // The menu's offer card.
    static bool IsMenuScreenProposalsAvailable() { return true; }
    MenuScreenProposalType MenuProposalType();
    bool IsFreeChestAvailable() const { return !freeChestTimer.IsActive(); }
    int FreeChestTimeLeft() const { return freeChestTimer.TimeLeft(); }
    engine::DateTime NextFreeChestDate() const;

    // Whether coming back after so long brings the offline earnings or the daily bonus.
    bool IsPopupWillBeShowed(engine::TimeSpan currentTimeInterval) const;
    bool IsOfflineEarningPopupAvailable() const;
    // The absence that the offline earnings were last offered for.
    engine::TimeSpan OfflineAbsence() const { return offlineAbsence; }
    float MinDelayForOfflinePopup() const { return minDelayForOfflinePopup; }
    float MaxDelayForOfflinePopup() const { return maxDelayForOfflinePopup; }
    float MinRewardForOffline() const { return minRewardForOffline; }

    int CountAllowedReviveToday() const { return allowedRevives.Or(revivesPerDay); }
    void SetCountAllowedReviveToday(int count) { allowedRevives.Set(count); }
    // Revives used since the level was built.
    int AdditionalShotsInSession() const { return additionalShotsInSession; }
    void AddAdditionalLife() { ++additionalShotsInSession; }
    void ResetAdditionalLifes() { additionalShotsInSession = 0; }

    // What the distance of a match is multiplied by to give its coins.
    float FlyingMoneyMultiplier() const;
    // Counts the multiplied claims that have been refused in a row.
    void ClaimMoneyFlyingCoins(bool isCoinsMultiplied);
    int MaxMatchesForFreeChests() const { return maxMatchesForFreeChests; }
    int CoinsPriceForGameChest() const { return coinsPriceForGameChest; }

    Stored<bool> IsAllowedDailyCoinsReward{"today_allowed_daily_reward", true};
    Stored<UpgradeType> CurrentSocialUpgradeType{"current_social_upgrade_type"};
    Stored<bool> WasLastSocialUpgradeIgnored{"is_last_social_activity_ignored"};
    Stored<MenuScreenProposalType> LastMenuProposalType{"last_menu_proposal_type"};
    Stored<engine::DateTime> LastFreeChestTime{"last_free_chest_time"};
    Stored<int> SkippedMoneyForOfflineReward{"skipped_money_for_offline_reward", ANY_COUNT};
    Stored<GUIMoneyPopupMultiplierType> SkippedOfflineMultiplierType{"skipped_offline_multiplier_type"};
    Stored<int> RefusedMultipliedClaimsCount{"refused_multiplied_claims_count", ANY_COUNT};

protected:
    void OnEnable() override;
    void Update() override;

private:
    GUIPopupType GetAvailablePopup(const std::vector<GUIPopupType>& priority, bool isSocialUpgrade) const;
    bool IsPopupAvailable(GUIPopupType type, bool isSocialUpgrade) const;
    void RefreshProposalPopups() { offeredPopups.Set({}); }
    static UpgradeType GetRandomFreeUpgrade();

    bool IsProposalAvailable(MenuScreenProposalType type) const;
    void ResetMenuBudgets();
    void StartFreeChestTimer(float seconds);

    bool IsOfflinePopupDue(engine::TimeSpan absence) const;
    bool IsDailyBonusPopupDue() const;

    void GameManager_OnLoadFinished();
    void GameManager_OnGameSuspend(bool isEnteredBackground, engine::TimeSpan currentTimeInterval);
    void CommonStatistics_OnDaysPassed(int days);
    void GUIProposalControl_OnFreeChestClicked();

    float secondsBetweenFreeChestProposals = 0;
    int maxMatchesForFreeChests = 0;
    int coinsPriceForGameChest = 0;
    float minFlyingMoneyMultiplier = 0.5f;
    float maxFlyingMoneyMultiplier = 0.5f;
    engine::Curve flyingMoneyMultiplierCurve;
    int minMatchesForOfflinePopup = 0;
    float minRewardForOffline = 100;
    float minDelayForOfflinePopup = 30; // seconds away at which earnings start, and stop, growing
    float maxDelayForOfflinePopup = 30;
    float rewardSocialMultiplier = 0.5f;
    int cooldawnShowInstagram = 3; // hours
    std::vector<GUIPopupType> popupsPriority;
    std::vector<GUIPopupType> upgradePopupsPriority;
    int minimumMatchesForProposalPopups = 0;
    int matchesBetweenProposalPopups = 1;
    std::vector<MenuScreenProposalAvailabilityInfo> basicProposalsAvailabilityInfos;
    std::vector<MenuScreenProposalType> specialProposalsAvailabilityInfos;
    MenuScreenProposalType defaultMenuScreenProposalType = MenuScreenProposalType::None;
    int minMatchesForSocialUpgrades = 0;
    int matchesToShowFreeUpgrade = 2;
    int matchesWaitFreeUpgradesAfterSkip = 2;
    int hoursBetweenOfferWalls = 24;
    int minHoursForFirstOfferWall = 48;
    int revivesPerDay = 3;

    StoredList<GUIPopupType> offeredPopups{"today_offered_popups", Saved::AtOnce};
    Stored<int> allowedRevives{"today_allowed_revive", ANY_COUNT};
    GUITimer freeChestTimer{-1};
    engine::TimeSpan offlineAbsence;
    int additionalShotsInSession = 0;
};
