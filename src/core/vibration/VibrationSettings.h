/*
 * Holds the tables that pair moments of the game with vibration patterns. A moment is named by an
 * object type, an event name or a custom type, and the lists are kept apart by kind. The records
 * build on one another: a small one holds a key and a first pattern, and a larger one adds how the
 * feeling goes on and ends. Patterns default to None and times to 0, so a record left untouched
 * asks for nothing.
 */
#pragma once

#include "core/singletons/ScriptableSingleton.h"
#include "core/vibration/VibrationType.h"
#include "obstacles/records/ObjectType.h"

// How a moment goes on being felt after its first pulse.
struct AdditionalVibrationSettingsInfo {
    static void Describe(engine::Fields<AdditionalVibrationSettingsInfo>& fields);

    VibrationType loopedCollisonVibrationType = VibrationType::None;
    VibrationType finishCollisonVibrationType = VibrationType::None;
    float loopedCollisionVibrationTime = 0;  // seconds; 0 for no loop
    float loopedCollisionVibrationDelay = 0; // seconds between pulses
};

struct VibrationPrecollisionSettingsInfo {
    static void Describe(engine::Fields<VibrationPrecollisionSettingsInfo>& fields);

    ObjectType objectType = ObjectType::None;
    VibrationType startCollisonVibrationType = VibrationType::None;
};

struct VibrationSettingsInfo : VibrationPrecollisionSettingsInfo {
    static void Describe(engine::Fields<VibrationSettingsInfo>& fields);

    AdditionalVibrationSettingsInfo additionalVibrationSettingsInfo;
};

// These three are keyed by an event of the character's rig.
struct VibrationPenguinEventsSettingsInfo {
    static void Describe(engine::Fields<VibrationPenguinEventsSettingsInfo>& fields);

    std::string eventName;
    VibrationType eventVibrationType = VibrationType::None;
};

// Inherits its key and first pattern, and adds only the loop and the finish.
struct VibrationBearEventsSettingsInfo : VibrationPenguinEventsSettingsInfo {
    static void Describe(engine::Fields<VibrationBearEventsSettingsInfo>& fields);

    AdditionalVibrationSettingsInfo additionalVibrationSettingsInfo;
};

using VibrationGolcarEventsSettingsInfo = VibrationBearEventsSettingsInfo;

struct VibrationCustomSettingsInfo {
    static void Describe(engine::Fields<VibrationCustomSettingsInfo>& fields);

    VibrationCustomTypes vibrationCustomType = VibrationCustomTypes::None;
    VibrationType eventVibrationType = VibrationType::None;
    AdditionalVibrationSettingsInfo additionalVibrationSettingsInfo;
};

// Which pattern goes with which moment. What is not listed gives an empty record, which is never felt.
class VibrationSettings : public ScriptableSingleton<VibrationSettings> {
public:
    static void Describe(engine::Fields<VibrationSettings>& fields);

    // The first entry of that exact type.
    VibrationSettingsInfo GetVibrationInfoByType(ObjectType objectType) const;
    // The record returned has room for a single pattern, with no loop or finish to follow it.
    VibrationPrecollisionSettingsInfo GetVibrationPreCollision(ObjectType objectType) const;

    // The last entry that matches.
    VibrationType GetVibrationInfoByEvent(std::string_view eventName) const;
    VibrationBearEventsSettingsInfo GetVibrationBearInfoByEvent(std::string_view eventName) const;
    // The golfcar record is an alias of the bear one, so the compiler will not notice if the
    // results of the two lookups are mixed up.
    VibrationGolcarEventsSettingsInfo GetVibrationGolfcarInfoByEvent(std::string_view eventName) const;
    VibrationCustomSettingsInfo GetVibrationInfoByCustomType(VibrationCustomTypes type) const;
    // Gives the pattern alone; a caller that also needs the loop or the finish has to take the
    // whole record.
    VibrationType GetVibrationTypeByCustomType(VibrationCustomTypes type) const;

private:
    // The order of entries settles duplicates. An object type listed twice gives its earlier
    // entry, while an event listed first with Peek and then with Pop gives Pop.
    std::vector<VibrationSettingsInfo> vibrationSettingsInfo;
    std::vector<VibrationPrecollisionSettingsInfo> preCollisionVibrationInfo;
    std::vector<VibrationBearEventsSettingsInfo> vibrationBearEventsSettingsInfo;
    std::vector<VibrationPenguinEventsSettingsInfo> vibrationPenguinEventsSettingsInfo;
    std::vector<VibrationGolcarEventsSettingsInfo> vibrationGolfcarEventsSettingsInfo;
    std::vector<VibrationCustomSettingsInfo> vibrationCustomTypesInfo;
};
