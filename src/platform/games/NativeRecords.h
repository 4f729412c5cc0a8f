#pragma once

#include "engine/data/Enum.h"
#include "engine/time/DateTime.h"

#include <cstdint>

// What the Java half of the game service sends, as JSON. Times are milliseconds since 1970, UTC.

ENGINE_ENUM(NxAchievementState, Unlocked = 0, Revealed = 1, Hidden = 2);
ENGINE_ENUM(NxAchievementType, Standart = 0, Incremental = 1);

struct NxNativeAchievement {
    static void Describe(engine::Fields<NxNativeAchievement>& fields);
    std::string ToString() const;

    std::string id;
    std::string name;
    std::string description;
    std::int64_t xpValue = 0;
    NxAchievementState state = NxAchievementState::Unlocked;
    NxAchievementType type = NxAchievementType::Standart;
    std::int64_t lastUpdatedTimestamp = 0;
    int currentSteps = 0;
    int totalSteps = 0;
    std::string revealedImageUri;
    std::string unlockedImageUri;
};

struct NxNativeScore {
    static void Describe(engine::Fields<NxNativeScore>& fields);
    std::string ToString() const;

    std::int64_t score = 0;
    std::int64_t timestampMillis = 0;
    std::string displayScore;
    std::string playerId;
    std::int64_t rank = 0;
};

struct NxNativeUserProfile {
    static void Describe(engine::Fields<NxNativeUserProfile>& fields);
    std::string ToString() const;

    std::string id;
    std::string name;
    std::string displayName;
    std::string title;
    std::string iconImageUri;
    std::string hiResImageUri;
};

engine::DateTime FromTimestamp(std::int64_t milliseconds);

// For the operations of a social platform that this service does not have.
[[noreturn]] void ThrowNotImplemented();
