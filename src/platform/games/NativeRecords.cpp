/*
 * Ties the fields of the game service's records to their JSON names, writes the records out as
 * one-line text, and turns their millisecond times into DateTime. The Describe functions serve the
 * JSON reader, while the ToString functions read the same members and change nothing.
 */
#include "platform/games/NativeRecords.h"

#include "engine/data/Fields.h"

#include <fmt/core.h>
#include <stdexcept>

using namespace engine;

// These names are the keys the JSON is read by, so they have to keep the sender's spelling even if
// a C++ member is renamed.
void NxNativeAchievement::Describe(Fields<NxNativeAchievement>& fields) {
    fields.Add("id", &NxNativeAchievement::id);
    fields.Add("name", &NxNativeAchievement::name);
    fields.Add("description", &NxNativeAchievement::description);
    fields.Add("xpValue", &NxNativeAchievement::xpValue);
    fields.Add("state", &NxNativeAchievement::state);
    fields.Add("type", &NxNativeAchievement::type);
    fields.Add("lastUpdatedTimestamp", &NxNativeAchievement::lastUpdatedTimestamp);
    fields.Add("currentSteps", &NxNativeAchievement::currentSteps);
    fields.Add("totalSteps", &NxNativeAchievement::totalSteps);
    fields.Add("revealedImageUri", &NxNativeAchievement::revealedImageUri);
    fields.Add("unlockedImageUri", &NxNativeAchievement::unlockedImageUri);
}

// State and type appear by enumerator name, and the steps as a pair: 3 of 10 prints as steps=3/10.
std::string NxNativeAchievement::ToString() const {
    return fmt::format("[NxNativeAchievement] id={0}, name={1}, desc={2}, xpValue={3}, state={4}, type={5}, "
                       "lastUpdatedTimestamp={6}, steps={7}/{8}, revealedImageUri={9}, unlockedImageUri={10}",
                       id, name, description, xpValue, EnumName(state), EnumName(type), lastUpdatedTimestamp,
                       currentSteps, totalSteps, revealedImageUri, unlockedImageUri);
}

void NxNativeScore::Describe(Fields<NxNativeScore>& fields) {
    fields.Add("score", &NxNativeScore::score);
    fields.Add("timestampMillis", &NxNativeScore::timestampMillis);
    fields.Add("displayScore", &NxNativeScore::displayScore);
    fields.Add("playerId", &NxNativeScore::playerId);
    fields.Add("rank", &NxNativeScore::rank);
}

std::string NxNativeScore::ToString() const {
    return fmt::format(
        "[NxNativeScore] score = {0}, timestampMillis = {1}, displayScore = {2}, playerId = {3}, rank = {4}", score,
        timestampMillis, displayScore, playerId, rank);
}

void NxNativeUserProfile::Describe(Fields<NxNativeUserProfile>& fields) {
    fields.Add("id", &NxNativeUserProfile::id);
    fields.Add("name", &NxNativeUserProfile::name);
    fields.Add("displayName", &NxNativeUserProfile::displayName);
    fields.Add("title", &NxNativeUserProfile::title);
    fields.Add("iconImageUri", &NxNativeUserProfile::iconImageUri);
    fields.Add("hiResImageUri", &NxNativeUserProfile::hiResImageUri);
}

// The labels iconImageUrl and hiResImageUrl differ from the JSON keys, which end in Uri, so this
// text is for reading and does not match the record's JSON.
std::string NxNativeUserProfile::ToString() const {
    return fmt::format(
        "[NxNativeUserProfile] id = {0}, name = {1}, displayName = {2}, title = {3}, iconImageUrl = {4}, "
        "hiResImageUrl = {5}",
        id, name, displayName, title, iconImageUri, hiResImageUri);
}

// Counts from the Unix epoch: 86400000 gives 2 January 1970, and 0, the default in the records,
// gives the epoch itself. A double holds whole milliseconds exactly up to 2 to the power of 53,
// which is far past present dates.
DateTime FromTimestamp(std::int64_t milliseconds) {
    return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(static_cast<double>(milliseconds));
}

// Being declared noreturn, it can be the whole body of a function that has to return a value.
void ThrowNotImplemented() {
    throw std::logic_error("The game service does not implement this operation");
}
