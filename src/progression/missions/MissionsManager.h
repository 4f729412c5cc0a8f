#pragma once

#include "core/singletons/SingletonComponent.h"
#include "progression/missions/MissionGenerator.h"

// Keeps the day's three missions, hands them the game's reports, and pays the prize for finishing all of them.
class MissionsManager : public SingletonComponent<MissionsManager> {
public:
    using Missions = MissionGenerator::Missions;

    static void Describe(engine::Fields<MissionsManager>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // Only for a mission that is reached once the match is over.
    static inline engine::Event<engine::Ref<MissionBase>> OnMissionReached;
    static inline engine::Event<engine::Ref<MissionBase>> OnMissionClaimed;
    static inline engine::Event<> OnMissionsGenerated;
    // Once a second.
    static inline engine::Event<> OnMissionTimerChanged;

    // Reports for a mission that is not in the set, or during the hit tutorials, are ignored.
    void AddMissionProgress(MissionType missionType, float incrementProgress);
    void SetMissionProgress(MissionType missionType, int progress);

    bool IsMissionsStarted() const;
    // How many more matches the first missions wait for; 0 once matches no longer hold them back.
    int MatchesBeforeMissions() const;
    // Loads or generates the set, if it is still empty and missions have started.
    void CheckActiveMissions();
    const Missions& CurrentMissions();
    engine::Ref<MissionBase> GetActiveMission(MissionType missionType);
    engine::Ref<MissionBase> GetMissionByType(MissionType missionType) const;
    int MissionsCountWithProgress(MissionProgressType state);

    // Pays once for each set.
    void ClaimBonusReward();

    // Negative once midnight has passed with the set unfinished.
    engine::TimeSpan TimeForGenerationLeft() const { return timeForGenerationLeft; }
    engine::DateTime NextMissionNotificationTime() const;
    engine::Ref<MissionGenerator> GetMissionGenerator() const { return missionGenerator; }

    Stored<int> CurrentMainRewardValue{"mission_main_reward_value", ANY_COUNT}; // coins
    Stored<bool> IsBonusRewardWasClaimed{"is_bonus_reward_claimed_today"};
    Stored<bool> IsMainRewardEventSent{"is_main_reward_event_sent"};
    Stored<bool> IsNewMissionsNotificationNeeded{"is_mission_notification_needed", false, Saved::AtOnce};

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    static constexpr float TIMER_MIN_INTERVAL = 1; // seconds

    Missions StoredMissions() const;
    void GenerateNewMissions();
    void UpdateTimer();

    void LevelManager_OnGameStart();
    void MissionBase_OnMissionStateChanged(engine::Ref<MissionBase> mission, MissionProgressType state);

    Missions allMissions;
    int minMatchesForDailyMissions = 0;
    float missionsBonusRewardMultiplier = 0;
    int missionNotificationDeltaMinutes = 0; // after midnight
    engine::Ref<MissionGenerator> missionGenerator;

    StoredList<MissionType> activeMissionTypes{"active_missions_list"};
    Missions currentMissions;
    float timerInterval = TIMER_MIN_INTERVAL;
    engine::TimeSpan timeForGenerationLeft;
};
