/*
 * Setters that store a value and then tell listeners, missions or analytics. Numbers go through
 * Within first, so that the store and those told get the same one.
 */
#include "progression/stats/GameStatistics.h"

#include "platform/analytics/AnalyticsKeys.h"
#include "platform/analytics/UserPropertyKeys.h"
#include "progression/missions/MissionsManager.h"
#include "progression/stats/AnalyticsStatistics.h"

using namespace AnalyticsKeys::UA;

// An unchanged count is not filtered out: setting 10 twice raises the event and reports twice.
void GameStatistics::SetMatchesCount(int count) {
    count = matchesCount.Within(count);
    matchesCount.Set(count);
    OnMatchesCountChanged.Raise(count);
    AnalyticsStatistics::SendMilestone(MATCHES_COUNT_PREFIX, count, MATCHES_COUNT_EVENT_NUMBERS);
    AnalyticsStatistics::SetUserProperty(UserPropertyKeys::MATCHES_COUNT, std::to_string(count));
}

void GameStatistics::SetSessionsCount(int count) {
    count = sessionsCount.Within(count);
    sessionsCount.Set(count);
    AnalyticsStatistics::SetUserProperty(UserPropertyKeys::SESSIONS_COUNT, std::to_string(count));
    AnalyticsStatistics::SendMilestone(SESSIONS_COUNT_PREFIX, count, SESSIONS_COUNT_EVENT_NUMBERS);
}

void GameStatistics::SetDistanceInDay(int feet) {
    feet = distanceInDay.Within(feet);
    if (feet == distanceInDay())
        return;
    distanceInDay.Set(feet);
    // The mission also follows the distance back to 0, when CommonStatistics clears it on a day
    // change.
    MissionsManager::Instance()->SetMissionProgress(MissionType::FlyFeenInDay, feet);
}

int GameStatistics::CurrentGenerationLevel() const {
    return currentGenerationLevel();
}

void GameStatistics::SetCurrentGenerationLevel(int level) {
    level = currentGenerationLevel.Within(level);
    if (level == currentGenerationLevel())
        return;
    // Cleared before the event, so that a listener finds the new level not yet shown.
    IsNewLevelShowed.Set(false);
    currentGenerationLevel.Set(level);
    OnGenerationLevelChanged.Raise(level);
}

void GameStatistics::SetIsGameChestGot(bool isGot) {
    isGameChestGot.Set(isGot);
    // Clearing the flag is silent; a repeated true raises the event again.
    if (isGot)
        OnPickedChest.Raise(true);
}
