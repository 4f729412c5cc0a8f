#pragma once

#include "progression/missions/MissionBase.h"
#include "progression/stats/Stored.h"

// Picks a day's missions by the weight of their difficulty, and remembers which day that was.
class MissionGenerator : public engine::Component {
public:
    using Missions = std::vector<engine::Ref<MissionBase>>;

    struct MissionWeightSettings {
        static void Describe(engine::Fields<MissionWeightSettings>& fields);

        MissionDifficultyType difficultyType = MissionDifficultyType::None;
        float weight = 0;
        float coinRewardMultiplier = 0; // of the average upgrade price
    };

    static constexpr int MISSIONS_IN_SET = 3;

    static void Describe(engine::Fields<MissionGenerator>& fields);

    // Never one of the previous set; fewer than a full set if the catalogue runs out.
    Missions GenerateMissions(const Missions& allMissions, const Missions& prevMissions);
    // Whether a full set can always be found, whichever came before.
    bool CanAlwaysGenerate(const Missions& allMissions) const;

    // By the local calendar.
    bool IsFromLastMissionGenerationDayPassed() const;
    // The midnight after the last generation; the default date before the first.
    engine::DateTime NextGenerationDate() const;

    float GetCoinRewardMultiplierByDifficulty(MissionDifficultyType difficulty) const;
    float GetWeightByType(MissionDifficultyType difficulty) const;
    const MissionWeightSettings* FindSettings(MissionDifficultyType difficulty) const;

private:
    int MaxCount(MissionDifficultyType difficulty) const;
    engine::Ref<MissionBase> PickMission(const Missions& pool) const;

    int maxEasyMissionsCount = MISSIONS_IN_SET;
    int maxNormalMissionsCount = MISSIONS_IN_SET;
    int maxHardMissionsCount = MISSIONS_IN_SET;
    std::vector<MissionWeightSettings> missionWeightSettingsList;

    StoredRecentDate lastGenerationDate{"missions_generation_last_date"};
    Stored<engine::DateTime> nextGenerationDate{"next_missions_generation_date"};
};
