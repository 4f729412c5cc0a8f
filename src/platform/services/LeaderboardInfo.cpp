/*
 * Ties the leaderboard records to their JSON keys. HTTPRequestManager uses them for requests and
 * answers, and also keeps a LeaderboardInfo in the preferences, so changing one of its keys
 * affects saved entries as well.
 */
#include "platform/services/LeaderboardInfo.h"

#include "engine/data/Fields.h"

using namespace engine;

void ScoreRequestInfo::Describe(Fields<ScoreRequestInfo>& fields) {
    // The sort path "value.Score" spells this key, capital included.
    fields.Add("Score", &ScoreRequestInfo::Score);
    fields.Add("BitType", &ScoreRequestInfo::BitType);
}

void LeaderboardInfo::Describe(Fields<LeaderboardInfo>& fields) {
    fields.Add("userId", &LeaderboardInfo::userId);
    fields.Add("nickname", &LeaderboardInfo::nickname);
    fields.Add("value", &LeaderboardInfo::value);
    fields.Add("playerPlace", &LeaderboardInfo::playerPlace);
}

void PositionInfo::Describe(Fields<PositionInfo>& fields) {
    fields.Add("position", &PositionInfo::position);
    fields.Add("date", &PositionInfo::date);
    fields.Add("user", &PositionInfo::user);
}

// The userId and nickname are set only when known.
void NewScoreInfo::Describe(Fields<NewScoreInfo>& fields) {
    fields.Add("userId", &NewScoreInfo::userId);
    fields.Add("nickname", &NewScoreInfo::nickname);
    fields.Add("value", &NewScoreInfo::value);
    fields.Add("paths", &NewScoreInfo::paths);
}
