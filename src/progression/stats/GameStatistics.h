#pragma once

#include "engine/base/Event.h"
#include "progression/stats/Stored.h"
#include "progression/upgrades/UpgradeType.h"

// The state of play: counters, distances, and how far the player is along the map.
class GameStatistics {
public:
    static inline engine::Event<int> OnMatchesCountChanged;
    static inline engine::Event<int> OnGenerationLevelChanged;
    static inline engine::Event<bool> OnPickedChest;

    // The values whose change is news to someone.
    int MatchesCount() const { return matchesCount(); }
    void SetMatchesCount(int count);
    int SessionsCount() const { return sessionsCount(); }
    void SetSessionsCount(int count);
    int DistanceInDay() const { return distanceInDay(); } // feet
    void SetDistanceInDay(int feet);
    // The index of the level that is played next.
    int CurrentGenerationLevel() const;
    void SetCurrentGenerationLevel(int level);
    bool IsGameChestGot() const { return isGameChestGot(); }
    void SetIsGameChestGot(bool isGot);

    static engine::DateTime LeaderboardOpenedSetDate() { return engine::DateTime::UnixEpoch(); }

    // These three last for the run only.
    int MatchesInCurrentSession = 0;
    int IdealKickCount = 0;      // in the current level
    int FailedAttemptsCount = 0; // since the last win or upgrade

    Stored<int> MatchesCountAfterTutorial{"matches_count_after_tutorial", ANY_COUNT};
    Stored<int> PrevLevelMatchesCount{"prev_level_matches_count", ANY_COUNT};
    Stored<int> CountAttemptsBeforeWin{"count_attempts_before_win", ANY_COUNT, 0, Saved::AtOnce};
    Stored<int> KickCount{"kick_count", ANY_COUNT};
    Stored<float> MaxDistanceInCurrentLevel{"max_distance_current_level", ANY_AMOUNT}; // world units
    Stored<bool> IsNewLevelShowed{"is_new_level_showed", true};
    Stored<bool> IsChestGot{"is_chest_got"};
    Stored<bool> IsStoryShowed{"is_history_showed"};
    Stored<bool> IsFirstUpgradeBought{"first_upgrade_bought", false, Saved::AtOnce};
    Stored<bool> IsSecondUpgradeBought{"second_upgrade_bought", false, Saved::AtOnce};

    // Levels and eggs are counted as matches are, and -1 is none.
    Stored<int> PreviousMapLevel{"previous_map_level", ANY_COUNT};
    Stored<int> LastMapGiftLevelIndex{"last_map_gift_index", ANY_COUNT};
    Stored<int> LastShowedEggIndex{"last_map_picked_egg_index", {-1, ANY_COUNT.highest}, -1};
    Stored<int> PreviousEggIndexInScreen{"previous_egg)index_in_screen", {-1, ANY_COUNT.highest}, -1};
    Stored<int> CurrentEggIndex{"current_egg_index", ANY_COUNT};
    Stored<int> PendingEggsCount{"pending_eggs_count", ANY_COUNT};
    StoredRecentDate EggPickUpTime{"egg_pick_up_time"};
    Stored<bool> IsNeedToFeedFamily{"is_need_feed_family"};

    Stored<int> FreeUpgradeClaimMatch{"free_upgrade_claim_match", ANY_COUNT};
    Stored<int> SocialUpgradeShowMatchNumber{"social_ugrade_show_match_number", ANY_COUNT};
    Stored<int> LastSocialUpgradeMatchNumber{"last_social_ugrade_match_number", ANY_COUNT};
    Stored<bool> IsSocialUpgradeShowing{"is_social_upgrade_showing", true};
    Stored<UpgradeType> LastSkipedUpgradeType{"last_skipped_upgrade_type"};
    Stored<engine::DateTime> LastInstagrammShowDateTime{"last_instagram_show_date_time"};

    Stored<int> DailyTournamentDistance{"daily_tournament_distance", ANY_COUNT}; // feet
    Stored<int> DailyTournamentDistanceLastPopupShowing{"daily_tournament_distance_last_showing", ANY_COUNT};
    Stored<bool> WereChallengesOpened{"were_challenges_opened"};
    StoredRecentDate ChallengesOpenedTime{"challenges_opened_time"};

private:
    Stored<int> matchesCount{"matches_count", ANY_COUNT};
    Stored<int> sessionsCount{"sessions_count", ANY_COUNT};
    Stored<int> distanceInDay{"count_feets_in_day", ANY_COUNT}; // feet
    // Past the table of levels the last one is played again, but no number of wins comes near this, and one more level
    // never wraps it.
    Stored<int> currentGenerationLevel{"current_generation_level", {0, 999'999}};
    Stored<bool> isGameChestGot{"is_game_chest_got", false, Saved::AtOnce};
};
