/*
 * Ties the tournament's records to their JSON keys and works out where a moment falls in the
 * repeating schedule. Each Describe pairs a key with a member, so renaming a key breaks the
 * exchange with the service. PhaseAt relies on HasPeriod to keep a zero or infinite period out of
 * its division.
 */
#include "progression/tournament/DailyTournamentRecords.h"

#include "engine/data/Fields.h"
#include "engine/math/Scalar.h"

#include <cmath>

using namespace engine;

void DailyTournamentRewardInfo::Describe(Fields<DailyTournamentRewardInfo>& fields) {
    fields.Add("id", &DailyTournamentRewardInfo::id);
    fields.Add("startPosition", &DailyTournamentRewardInfo::startPosition);
    fields.Add("endPosition", &DailyTournamentRewardInfo::endPosition);
}

void DailyTournamentConfig::Describe(Fields<DailyTournamentConfig>& fields) {
    fields.Add("id", &DailyTournamentConfig::id);
    fields.Add("appName", &DailyTournamentConfig::appName);
    fields.Add("startTime", &DailyTournamentConfig::startTime);
    fields.Add("durationHours", &DailyTournamentConfig::durationHours);
    fields.Add("pauseHours", &DailyTournamentConfig::pauseHours);
    fields.Add("boardSize", &DailyTournamentConfig::boardSize);
    fields.Add("segmentationStart", &DailyTournamentConfig::segmentationStart);
    fields.Add("segmentationEnd", &DailyTournamentConfig::segmentationEnd);
    fields.Add("segmentationStep", &DailyTournamentConfig::segmentationStep);
    fields.Add("playerEntryLevel", &DailyTournamentConfig::playerEntryLevel);
    fields.Add("competitionId", &DailyTournamentConfig::competitionId);
    fields.Add("rewards", &DailyTournamentConfig::rewards);
    fields.Add("serverTime", &DailyTournamentConfig::serverTime);
}

// Only the sum counts: 24 hours of play with a pause of 0 is a valid period. Infinity and NaN are
// refused.
bool DailyTournamentConfig::HasPeriod() const {
    const float period = durationHours + pauseHours;
    return std::isfinite(period) && period > 0;
}

// Compares just the fields that tournament numbers are derived from, so new rewards or a new board
// size do not make a new schedule. The start is compared as text: the same moment written
// differently counts as a change.
bool DailyTournamentConfig::HasSameSchedule(const DailyTournamentConfig& other) const {
    return startTime == other.startTime && durationHours == other.durationHours && pauseHours == other.pauseHours;
}

std::optional<DailyTournamentConfig::Phase> DailyTournamentConfig::PhaseAt(DateTime utc) const {
    const std::optional<DateTime> start = DateTime::ParseIso(startTime);
    if (!start || !HasPeriod())
        return std::nullopt;
    const double hours = (utc - start->ToUniversalTime()).TotalHours();
    // The exact moment of the start still counts as before it.
    if (hours <= 0)
        return std::nullopt;
    const double period = durationHours + pauseHours;
    // With 20 hours of play and a pause of 4, hour 50 is 2 hours into a period, which leaves 18
    // hours, or 64800 seconds, in tournament 2. Hour 46 is 22 hours in, which gives -7200 seconds:
    // the pause after tournament 1. Numbers start at 0.
    const TimeSpan remaining = TimeSpan::FromHours(durationHours - std::fmod(hours, period));
    return Phase{TruncateToInt(hours / period), static_cast<float>(remaining.TotalSeconds())};
}

// The same record is the player's own registration, a row of the board and the answer to a posted
// score, so a change here affects all three.
void DailyTournamentScoreInfo::Describe(Fields<DailyTournamentScoreInfo>& fields) {
    fields.Add("userId", &DailyTournamentScoreInfo::userId);
    fields.Add("distance", &DailyTournamentScoreInfo::distance);
    fields.Add("roomName", &DailyTournamentScoreInfo::roomName);
    fields.Add("lastUpdate", &DailyTournamentScoreInfo::lastUpdate);
    fields.Add("nickname", &DailyTournamentScoreInfo::nickname);
}

void DailyTournamentScoreRequestInfo::Describe(Fields<DailyTournamentScoreRequestInfo>& fields) {
    fields.Add("userId", &DailyTournamentScoreRequestInfo::userId);
    fields.Add("score", &DailyTournamentScoreRequestInfo::score);
    fields.Add("roomName", &DailyTournamentScoreRequestInfo::roomName);
    fields.Add("userLevel", &DailyTournamentScoreRequestInfo::userLevel);
    fields.Add("segmentationValue", &DailyTournamentScoreRequestInfo::segmentationValue);
    fields.Add("nickname", &DailyTournamentScoreRequestInfo::nickname);
}

void DailyTournamentRegistrationInfo::Describe(Fields<DailyTournamentRegistrationInfo>& fields) {
    fields.Add("user", &DailyTournamentRegistrationInfo::user);
    fields.Add("leaderboard", &DailyTournamentRegistrationInfo::leaderboard);
}

void DailyTournamentPosition::Describe(Fields<DailyTournamentPosition>& fields) {
    fields.Add("position", &DailyTournamentPosition::position);
    fields.Add("date", &DailyTournamentPosition::date);
}
