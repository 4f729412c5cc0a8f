#include "standins/services/Services.h"

#include "engine/base/Guid.h"
#include "progression/tournament/DailyTournamentManager.h"

#include <algorithm>

using namespace engine;

namespace standins {
namespace {

constexpr auto ENTRY_KEY = "tournament/entry";
constexpr int BOARD_SIZE = 100;

using Entry = DailyTournamentScoreInfo;

// From midnight UTC, with a short break before the next. The rewards' identifiers are DailyTournamentManager's.
DailyTournamentConfig Config() {
    return {
        .id = "local",
        .appName = "Flightless",
        .startTime = "2020-01-01T00:00:00.000Z",
        .durationHours = 23.75f,
        .pauseHours = 0.25f,
        .boardSize = BOARD_SIZE,
        .playerEntryLevel = 1,
        .competitionId = "daily",
        .rewards =
            {{"1", 1, 1}, {"2", 2, 2}, {"3", 3, 3}, {"4", 4, 10}, {"5", 11, 25}, {"6", 26, 40}, {"7", 41, BOARD_SIZE}},
        .serverTime = ServerTime()};
}

// The player has a room of their own, which the game fills up with its fake players.
HttpResponse Register(const Request& request) {
    const auto info = request.Body<DailyTournamentScoreRequestInfo>();
    if (!info)
        return BAD_REQUEST;
    const Entry entry{.userId = Guid::New().ToString(),
                      .distance = info->score,
                      .roomName = DateTime::UtcNow().Format("yyyy-MM-dd"),
                      .lastUpdate = ServerTime(),
                      .nickname = info->nickname};
    SaveRecord(ENTRY_KEY, entry);
    return Json(DailyTournamentRegistrationInfo{entry, {entry}});
}

std::optional<Entry> FindEntry(std::string_view roomName) {
    const auto entry = LoadRecord<Entry>(ENTRY_KEY);
    return entry && entry->roomName == roomName ? entry : std::nullopt;
}

HttpResponse PostScore(const Request& request) {
    const auto info = request.Body<DailyTournamentScoreRequestInfo>();
    if (!info || !info->userId || !info->roomName)
        return BAD_REQUEST;
    const Entry entry{*info->userId, info->score, *info->roomName, ServerTime(), info->nickname};
    SaveRecord(ENTRY_KEY, entry);
    return Json(entry);
}

HttpResponse Board(const Request& request) {
    const std::optional<Entry> entry = FindEntry(request.Query("roomName"));
    return entry ? Json(std::vector{*entry}) : NOT_FOUND;
}

// Among the fake players, so that the prize is the one that the board promised. A player whom the service does not
// know comes last: no position at all would keep them out of every later tournament.
HttpResponse Position(const Request& request) {
    const std::optional<Entry> entry = FindEntry(request.Query("roomName"));
    const int distance = entry && entry->userId == request.Query("userId") ? entry->distance : 0;
    int position = 1;
    if (const Ref<DailyTournamentManager> tournament = DailyTournamentManager::InstanceIfExist())
        for (const Entry& rival : tournament->FakeUsers())
            position += rival.distance > distance ? 1 : 0;
    return Json(DailyTournamentPosition{std::min(position, BOARD_SIZE), ServerTime()});
}

} // namespace

HttpResponse AnswerTournament(const Request& request) {
    if (request.Is("GET", "/api/dailyConfig"))
        return Json(Config());
    if (request.Is("POST", "/api/dailyRating/saveAndGet"))
        return Register(request);
    if (request.Is("POST", "/api/dailyRating"))
        return PostScore(request);
    if (request.Is("GET", "/api/dailyRating"))
        return Board(request);
    if (request.Is("GET", "/api/dailyRating/position"))
        return Position(request);
    return NOT_FOUND;
}

} // namespace standins
