/*
 * Builds the HTTP requests of the daily tournament and stores what comes back. Each public method
 * supplies an accept function that checks an answer and writes it to the manager's records, and
 * Send does the rest: it parses the JSON, drops answers to a registration that has ended, runs
 * accept and then informs the caller. The schedule should be fetched before a registration or a
 * score is sent, because both take the player's level from it.
 */
#include "progression/tournament/DailyTournamentManager.h"

#include "core/CustomDebug.h"
#include "engine/net/Http.h"
#include "platform/services/HTTPRequestManager.h"

using namespace engine;

namespace {

HttpRequest Request(std::string_view path) {
    return HTTPRequestManager::Instance()->JsonRequest("GET", path);
}

} // namespace

HttpRequest DailyTournamentManager::ScoreRequest(std::string_view path, DailyTournamentScoreRequestInfo info) const {
    // Without a stored schedule this is the default config's level, 0. The level and nickname are
    // filled in here, so whatever a caller put in those two fields is overwritten.
    info.userLevel = config().value_or(DailyTournamentConfig{}).playerEntryLevel;
    info.nickname = HTTPRequestManager::Instance()->Nickname();
    return HTTPRequestManager::Instance()->JsonRequest("POST", path, JsonConvert::SerializeObject(info));
}

template <class Answer, class Accept>
void DailyTournamentManager::Send(const HttpRequest& request, Accept accept, Completion callback,
                                  Result resultCallback) {
    // The schedule belongs to no registration, so its answer is never late.
    constexpr bool isAboutRegistration = !std::is_same_v<Answer, DailyTournamentConfig>;
    // The count is copied when the request is sent and compared when it is answered: sent at 2 and
    // answered at 3, the answer is late, is not even parsed, and reports false.
    const auto onAnswer = [this, request, accept, callback = std::move(callback),
                           resultCallback = std::move(resultCallback),
                           endedCount = endedRegistrationsCount](const HttpResponse& response) {
        const bool isLate = isAboutRegistration && endedCount != endedRegistrationsCount;
        std::optional<Answer> answer;
        if (HTTPRequestManager::CheckStates(request, response) && !isLate)
            answer = JsonConvert::TryDeserializeObject<Answer>(response.body);
        // Accept runs first, so the records are already up to date when resultCallback reads them.
        // It is skipped when there is no answer.
        resultCallback(answer && accept(*answer));
        callback(request, response);
    };
    SendHttpRequest(request, {this, onAnswer});
}

void DailyTournamentManager::GetDailyTournamentConfig(Completion callback, Result resultCallback) {
    // A schedule without a usable period is refused and the stored one stays. The comparison needs
    // the old schedule, so it has to come before config.Set.
    const auto accept = [this](const DailyTournamentConfig& answer) {
        if (!answer.HasPeriod())
            return false;
        // Tournaments are numbered within their schedule, so a new one ends the tournament that the player is in.
        if (const auto old = config(); old && !old->HasSameSchedule(answer))
            lastActualTournamentNumber.Set(NO_TOURNAMENT);
        config.Set(answer);
        return true;
    };
    const HttpRequest request = Request("/api/dailyConfig");
    CustomDebug::Log(request.url);
    Send<DailyTournamentConfig>(request, accept, std::move(callback), std::move(resultCallback));
}

void DailyTournamentManager::RegisterPlayerInTournament(Completion callback, Result resultCallback) {
    // The user and the room's board are stored together or not at all. An empty userId would leave
    // later score requests without a player to name.
    const auto accept = [this](const DailyTournamentRegistrationInfo& answer) {
        if (answer.user.userId.empty())
            return false;
        myScoreInfo.Set(answer.user);
        dailyTournamentLeaderboard.Set(answer.leaderboard);
        return true;
    };
    Send<DailyTournamentRegistrationInfo>(ScoreRequest("/api/dailyRating/saveAndGet", {}), accept, std::move(callback),
                                          std::move(resultCallback));
}

void DailyTournamentManager::SaveDailyTournamentScore(int score, Completion callback, Result resultCallback) {
    DailyTournamentScoreRequestInfo info;
    info.score = score;
    // Without a registration both fields stay unset, and the score goes out with neither user nor
    // room.
    if (const auto registration = MyScoreInfo()) {
        info.userId = registration->userId;
        info.roomName = registration->roomName;
    }
    const auto accept = [this](const DailyTournamentScoreInfo& answer) {
        if (answer.userId.empty())
            return false;
        myScoreInfo.Set(answer);
        return true;
    };
    Send<DailyTournamentScoreInfo>(ScoreRequest("/api/dailyRating", info), accept, std::move(callback),
                                   std::move(resultCallback));
}

void DailyTournamentManager::GetPositionInLeaderboard(std::string_view userId, std::string_view roomName,
                                                      Completion callback, Result resultCallback) {
    // Nothing is refused here, since position 0 is a valid answer for a player who is not ranked.
    const auto accept = [this](const DailyTournamentPosition& answer) {
        dailyTournamentPosition = answer;
        return true;
    };
    // Encoding keeps a name such as "a&b" in one parameter, as "a%26b".
    const std::string query = "?userId=" + PercentEncode(userId) + "&roomName=" + PercentEncode(roomName);
    Send<DailyTournamentPosition>(Request("/api/dailyRating/position" + query), accept, std::move(callback),
                                  std::move(resultCallback));
}

void DailyTournamentManager::GetDailyTournamentLeaderboard(std::string_view roomName, Completion callback,
                                                           Result resultCallback) {
    // An empty board is accepted too and replaces the stored one.
    const auto accept = [this](const Board& answer) {
        dailyTournamentLeaderboard.Set(answer);
        return true;
    };
    Send<Board>(Request("/api/dailyRating?roomName=" + PercentEncode(roomName)), accept, std::move(callback),
                std::move(resultCallback));
}
