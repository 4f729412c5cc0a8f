/*
 * Serves a leaderboard that holds one stored entry. A request must first carry the game's token
 * and is then matched by method and path: posting a score writes the entry, the other two read it,
 * and anything else goes on to the tournament.
 */
#include "standins/services/Services.h"

#include "engine/base/Guid.h"
#include "platform/services/HTTPRequestManager.h"

using namespace engine;

namespace standins {
namespace {

constexpr auto ENTRY_KEY = "leaderboard/entry";

HttpResponse PostScore(const Request& request) {
    const auto score = request.Body<NewScoreInfo>();
    if (!score)
        return BAD_REQUEST;
    // A player without an id gets a new one, which the game learns from the returned entry.
    LeaderboardInfo entry{score->userId ? *score->userId : Guid::New().ToString(), score->nickname, score->value, 1};
    const auto best = LoadRecord<LeaderboardInfo>(ENTRY_KEY);
    // The same player keeps a higher score: 700 posted after 900 leaves 900, but the new nickname
    // is stored. Another player's post replaces the entry, whatever its score.
    if (best && best->userId == entry.userId && best->value && best->value->Score > score->value.Score)
        entry.value = best->value;
    SaveRecord(ENTRY_KEY, entry);
    return Json(entry);
}

HttpResponse Position(const Request& request) {
    const auto entry = LoadRecord<LeaderboardInfo>(ENTRY_KEY);
    // No entry, or another player's, gives status 200 without a body, not an error.
    return entry && entry->userId == request.Query("userId") ? Json(PositionInfo{1, ServerTime(), entry}) : EMPTY;
}

HttpResponse TopList() {
    std::vector<LeaderboardInfo> rows;
    if (const auto entry = LoadRecord<LeaderboardInfo>(ENTRY_KEY))
        rows.push_back(*entry);
    return Json(rows);
}

} // namespace

HttpResponse AnswerLeaderboard(const Request& request) {
    if (request.Authorization() != HTTPRequestManager::Instance()->Auth_Token())
        return UNAUTHORIZED;
    if (request.Is("POST", "/v2/api/rating"))
        return PostScore(request);
    if (request.Is("POST", "/v2/api/rating/position"))
        return Position(request);
    if (request.Is("GET", "/api/rating"))
        return TopList();
    return AnswerTournament(request);
}

} // namespace standins
