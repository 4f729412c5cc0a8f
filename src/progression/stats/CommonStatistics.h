#pragma once

#include "engine/base/Event.h"
#include "engine/base/Guid.h"
#include "engine/scene/Routine.h"
#include "flight/aiming/ControlType.h"
#include "progression/stats/ILifecycle.h"
#include "progression/stats/Stored.h"

// What the time service made of the device's clock. None until it has answered; Undefined when it could not.
ENGINE_ENUM(TimeState, None = 0, Normal = 1, Cheated = 2, Undefined = 3);

// The aiming control that a group of players starts with.
struct KickControllerByUserGroupContainer {
    static void Describe(engine::Fields<KickControllerByUserGroupContainer>& fields);

    int userGroup = 0;
    ControlType controlType = ControlType::None;
};

// The account: coins, dates, play time, the day change and the check of the device's clock.
class CommonStatistics final : public ILifecycle {
public:
    explicit CommonStatistics(std::vector<KickControllerByUserGroupContainer> kickControlsSettings = {},
                              std::string serverAddress = {})
        : kickControllerByUserGroupContainers(std::move(kickControlsSettings)),
          serverAddress(std::move(serverAddress)) {}

    // The new balance, and whether it grew.
    static inline engine::Event<float, bool> OnCoinsChanged;
    // Whole days since the last day change, which comes 24 hours or more after the one before.
    static inline engine::Event<int> OnDaysPassed;

    float Coins() const { return coins(); }
    void AddCoins(float addedCoins);
    // Never refuses: the caller checks the balance.
    void DecreaseCoins(float decreasedCoins);

    static int KickcontrollerUserGroup() { return 0; }
    ControlType CurrentControllerType() const;

    double HoursSinceFirstLaunch() const;
    float HoursSinceLastOfferwallProposal() const;

    void CheckActiveDays();
    void CheckRetentionEvents(bool isEnteredBackground);
    void SaveTotalMinutes();

    engine::Routine CheckServerTime(engine::Action<engine::TimeSpan, TimeState> callback = {});
    // How far the device's clock is ahead of the server's; zero until this run's check has succeeded.
    engine::TimeSpan CheatedTime() const { return cheatedTime; }
    void SetCheatedTime(engine::TimeSpan span);
    TimeState CurrentTimeState() const { return currentTimeState; }
    void SetCurrentTimeState(TimeState state);
    engine::DateTime RealUtcTime() const { return engine::DateTime::UtcNow() - cheatedTime; }
    // The stored server time, unless no true clock shows it, or it lies further ahead of the device's clock than a
    // clock is believed wrong while no other clock has answered this run.
    engine::DateTime TrustedLastRealUtcTime() const;
    // The clock of the daily features: the corrected device time, never earlier than the last server time believed.
    engine::DateTime CheckedUtcTime() const;
    // The latest that a stored moment may be and still be believed (later ones are the work of a wrong clock or a
    // wrong answer): of the device's clock, with `now` read on it, local or UTC; or of the checked time.
    engine::DateTime LatestBelievedOnDevice(engine::DateTime now) const;
    engine::DateTime LatestBelievedChecked() const;

    void OnHolderAwake(engine::Component& holder) override;
    void OnHolderEnable() override;
    void OnHolderDisable() override;
    void OnHolderStart(engine::Component& holder) override;
    void OnHolderUpdate(float deltaTime) override;

    Stored<float> TotalEarnedCoins{"total_earned_coins", ANY_AMOUNT};
    Stored<float> TotalSpendCoins{"total_spend_coins", ANY_AMOUNT};
    Stored<int> CoinsCountForTapPenguin{"coins_count_for_tap_penguin", ANY_COUNT};
    Stored<bool> IsFinishGamePopupShowed{"is_finish_popup_showed"};

    Stored<int> VideosWatched{"total_video_show_count", ANY_COUNT, 0, Saved::AtOnce};
    StoredRecentDate LastVideoShownDate{"last_video_shown_date", 2};
    StoredRecentDate LastOfferwallEnter{"last_offerwall_enter", 2};
    StoredRecentDate LastOfferwallProposal{"last_offerwall_proposal", 2};
    Stored<int> OfferwallRewardCoinsCount{"offerwall_reward_coins_count", ANY_COUNT};

    StoredRecentDate FirstLaunchTime{"first_launch_time", 0, Saved::AtOnce};
    Stored<engine::DateTime> LastActiveDay{"last_active_day"};
    Stored<engine::DateTime> LastRealUtcTime{"last_real_utc_date"};
    Stored<float> TotalGameMinutes{"total_minutes_in_game", ANY_AMOUNT, 0, Saved::AtOnce};
    Stored<bool> IsNeedSendRetentionEvents{"is_need_send_retention_events"};
    Stored<int> DayForCurrentDayReturnCount{"day_for_current_day_return_count", ANY_COUNT};
    Stored<int> CurrentDayReturnCount{"current_day_return_count", ANY_COUNT};

private:
    void SetCoins(float value);
    void GameManager_OnGameSuspend(bool isEnteredBackground, engine::TimeSpan currentTimeInterval);
    engine::TimeSpan MostBelievedLead() const;

    // Up to 2 to the 24th every whole number of coins is kept exactly: any purchase changes the count, and the counter
    // shows it.
    Stored<float> coins{"coins_count", {0, 16'777'216}};
    Stored<ControlType> controllerType{"current_cickcontroller_type"};

    std::vector<KickControllerByUserGroupContainer> kickControllerByUserGroupContainers;
    std::string serverAddress;
    float secondsInGameOnCurrentSession = 0;
    bool isApplicationInFocus = false;
    engine::TimeSpan cheatedTime;
    TimeState currentTimeState = TimeState::None;
    bool isAnsweredByAnotherClock = false; // than the device's, this run
    engine::Guid addCoinsSoundGuid;
};
