/*
 * Keeps one achievement in the game's own form: the constructor copies the service's record, the
 * small queries read state and type, and ReportProgress sends the stored percentage.
 */
#pragma once

#include "engine/base/Action.h"
#include "engine/time/DateTime.h"
#include "platform/games/NativeRecords.h"

// An achievement together with its description.
struct NxAchievementGPGS {
    NxAchievementGPGS() = default;
    explicit NxAchievementGPGS(const NxNativeAchievement& native);

    bool Hidden() const { return state == NxAchievementState::Hidden; }
    bool Completed() const { return state == NxAchievementState::Unlocked; }
    bool IsIncremental() const { return type == NxAchievementType::Incremental; }
    // Throws for an incremental one.
    void ReportProgress(engine::Action<bool> callback) const;

    std::string id;
    NxAchievementState state = NxAchievementState::Unlocked;
    NxAchievementType type = NxAchievementType::Standart;
    int currentSteps = 0;
    int totalSteps = 0;
    // Worked out once, in the constructor from a record; a later change to state or steps does not
    // move it.
    double percentCompleted = 0;
    engine::DateTime lastReportedDate;
    std::string title;
    // The service sends one description, which the constructor copies into both of these.
    std::string achievedDescription;
    std::string unachievedDescription;
    int points = 0;
};
