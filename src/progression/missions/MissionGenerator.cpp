/*
 * Draws a day's missions at random and saves the date of the draw. GenerateMissions stamps the
 * dates, then keeps narrowing a pool of allowed missions and lets PickMission choose from it until
 * the set is full or the pool is empty. The date methods tell the caller when the next set is due.
 * CanAlwaysGenerate applies the same limits to the catalogue as a content check, without drawing
 * anything.
 */
#include "progression/missions/MissionGenerator.h"

#include "core/CustomDebug.h"
#include "core/random/Weightable.h"
#include "core/utility/ArrayExtention.h"
#include "progression/stats/StatsManager.h"

using namespace engine;

namespace {

// Ties a mission to the weight held in its base, so that the weighted draw can hand the mission
// back.
struct Candidate : RandomWeightable {
    Ref<MissionBase> mission;
};

int CountOf(const MissionGenerator::Missions& missions, MissionDifficultyType difficulty) {
    return static_cast<int>(std::ranges::count(missions, difficulty, &MissionBase::GetMissionDifficultyType));
}

} // namespace

void MissionGenerator::MissionWeightSettings::Describe(Fields<MissionWeightSettings>& fields) {
    fields.Add("difficultyType", &MissionWeightSettings::difficultyType);
    fields.Add("weight", &MissionWeightSettings::weight);
    fields.Add("coinRewardMultiplier", &MissionWeightSettings::coinRewardMultiplier);
}

void MissionGenerator::Describe(Fields<MissionGenerator>& fields) {
    fields.Add("maxEasyMissionsCount", &MissionGenerator::maxEasyMissionsCount);
    fields.Add("maxNormalMissionsCount", &MissionGenerator::maxNormalMissionsCount);
    fields.Add("maxHardMissionsCount", &MissionGenerator::maxHardMissionsCount);
    fields.Add("missionWeightSettingsList", &MissionGenerator::missionWeightSettingsList);
}

const MissionGenerator::MissionWeightSettings* MissionGenerator::FindSettings(MissionDifficultyType difficulty) const {
    return ArrayExtention::FindBy(missionWeightSettingsList, &MissionWeightSettings::difficultyType, difficulty);
}

float MissionGenerator::GetCoinRewardMultiplierByDifficulty(MissionDifficultyType difficulty) const {
    const MissionWeightSettings* settings = FindSettings(difficulty);
    // A difficulty without settings gets a multiplier of 0, while its weight below becomes -1 and
    // logs a warning. A weight of 0 is accepted.
    return settings ? settings->coinRewardMultiplier : 0;
}

float MissionGenerator::GetWeightByType(MissionDifficultyType difficulty) const {
    const MissionWeightSettings* settings = FindSettings(difficulty);
    const float weight = settings ? settings->weight : -1;
    if (weight < 0)
        CustomDebug::LogWarning("Bad mission weight!");
    return weight;
}

int MissionGenerator::MaxCount(MissionDifficultyType difficulty) const {
    switch (difficulty) {
    case MissionDifficultyType::Easy: return maxEasyMissionsCount;
    case MissionDifficultyType::Normal: return maxNormalMissionsCount;
    case MissionDifficultyType::Hard: return maxHardMissionsCount;
    // A difficulty without a limit of its own is bound only by the size of the set.
    default: return MISSIONS_IN_SET;
    }
}

// Set to the next midnight when the missions are made.
DateTime MissionGenerator::NextGenerationDate() const {
    const DateTime tomorrow = DateTime::Now().Date() + TimeSpan::FromDays(1);
    return PulledBack(nextGenerationDate, tomorrow, StatsManager::CommonStats().LatestBelievedOnDevice(tomorrow));
}

bool MissionGenerator::IsFromLastMissionGenerationDayPassed() const {
    // Read once, so that both sides of the comparison use the same moment.
    const DateTime now = DateTime::Now();
    // Calendar days are compared, not elapsed hours: a set made at 23:50 is out of date twenty
    // minutes later, and one made at 00:10 lasts until midnight.
    return now.Date() >
           PulledBack(lastGenerationDate, now, StatsManager::CommonStats().LatestBelievedOnDevice(now)).Date();
}

MissionGenerator::Missions MissionGenerator::GenerateMissions(const Missions& allMissions,
                                                              const Missions& prevMissions) {
    // Stamped before anything is picked, so even a set that comes out short counts as made on this
    // day.
    lastGenerationDate.Set(DateTime::Now());
    // Date() drops the time of day, so at 15:30 this gives the midnight eight and a half hours
    // ahead.
    nextGenerationDate.Set(DateTime::Now().Date() + TimeSpan::FromDays(1));

    Missions pool = allMissions;
    Missions set;
    while (std::ssize(set) < MISSIONS_IN_SET) {
        // What is erased never needs to come back, because the set only grows and the previous one
        // stays fixed. With a limit of one Hard mission, the first Hard pick removes all the
        // others from the pool.
        std::erase_if(pool, [&](Ref<MissionBase> mission) {
            const MissionDifficultyType difficulty = mission->GetMissionDifficultyType();
            return ArrayExtention::ArrayContains(prevMissions, mission) ||
                   ArrayExtention::ArrayContains(set, mission) || CountOf(set, difficulty) >= MaxCount(difficulty);
        });
        if (pool.empty())
            break;
        set.push_back(PickMission(pool));
    }
    return set;
}

Ref<MissionBase> MissionGenerator::PickMission(const Missions& pool) const {
    std::vector<Candidate> candidates;
    // The weight goes to each mission, not to the difficulty as a whole. Three Easy missions of
    // weight 2 bring 6 to the draw, and two Hard ones of weight 1 bring 2.
    for (const Ref<MissionBase>& mission : pool)
        candidates.push_back({{GetWeightByType(mission->GetMissionDifficultyType())}, mission});
    const Candidate* picked = Weightable<Candidate>::Random(candidates);
    // If the draw yields nothing, the first mission is taken, so the pool must not be empty;
    // GenerateMissions checks that before calling.
    return picked ? picked->mission : pool.front();
}

// Tries every way in which the set before could have been shared out among the difficulties.
bool MissionGenerator::CanAlwaysGenerate(const Missions& allMissions) const {
    const auto leftAfter = [&](MissionDifficultyType difficulty, int used) {
        // Counts what one difficulty can still give to the next set. Of five Easy missions with
        // one used four remain, but a limit of two lets only two count.
        return ClampInt(CountOf(allMissions, difficulty) - used, 0, MaxCount(difficulty));
    };
    for (int easy = 0; easy <= std::min(maxEasyMissionsCount, MISSIONS_IN_SET); ++easy) {
        for (int normal = 0; normal <= std::min(maxNormalMissionsCount, MISSIONS_IN_SET - easy); ++normal) {
            // Hard takes whatever room is left, up to its limit. Smaller shares need no test,
            // since using fewer missions leaves more for the next set. With limits of 3, a
            // catalogue of five Hard missions alone fails: three used leave two.
            const int hard = std::min(maxHardMissionsCount, MISSIONS_IN_SET - easy - normal);
            if (leftAfter(MissionDifficultyType::Easy, easy) + leftAfter(MissionDifficultyType::Normal, normal) +
                    leftAfter(MissionDifficultyType::Hard, hard) <
                MISSIONS_IN_SET)
                return false;
        }
    }
    return true;
}
