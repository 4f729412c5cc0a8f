/*
 * Posts the player's best distance to the leaderboard service and fetches their positions and the
 * top lists, once by score and once by level. Each request goes through Send, which checks the
 * answer and passes its text to a reader that stores the result and raises an event. The player's
 * entry and id are kept in the preferences, while lists and positions stay in maps keyed by sort
 * path. Loading the game, returning to the main menu and finishing a level set the traffic off.
 */
#include "platform/services/HTTPRequestManager.h"

#include "core/CustomDebug.h"
#include "core/shell/GameManager.h"
#include "engine/host/Application.h"
#include "level/LevelManager.h"
#include "platform/services/Deployment.h"
#include "platform/services/GameCenterManager.h"
#include "progression/stats/StatsManager.h"

using namespace engine;

namespace {

constexpr auto WAS_LOG_IN_KEY = "was_http_login";
constexpr auto USER_ID_KEY = "user_id";
constexpr auto ENTRY_KEY = "value_object";

constexpr std::size_t MAX_LOGGED_TEXT = 500;

std::string Excerpt(const HttpResponse& response) {
    // A shorter body is taken whole, since substr stops at its end; one of 700 bytes is cut to
    // 500.
    return response.body.substr(0, MAX_LOGGED_TEXT);
}

// False for no entry, an entry without an id and an empty id alike.
bool HasUserId(const std::optional<LeaderboardInfo>& entry) {
    return entry && !entry->userId.value_or("").empty();
}

std::string Query(const std::string& sortPath) {
    // Both values are encoded so that they cannot break up the query: an id of a&b is sent as
    // a%26b and does not start another parameter.
    return "?path=" + PercentEncode(sortPath) + "&userId=" + PercentEncode(HTTPRequestManager::UserId());
}

} // namespace

// Awake copies six of these to the shared HTTP settings, so changing those later has no effect
// there. The addresses and the token are looked up again for each request.
void HTTPRequestManager::Describe(Fields<HTTPRequestManager>& fields) {
    fields.Add("server_URL_development", &HTTPRequestManager::server_URL_development);
    fields.Add("server_URL_production", &HTTPRequestManager::server_URL_production);
    fields.Add("auth_token", &HTTPRequestManager::auth_token);
    fields.Add("maxConnectionPerServer", &HTTPRequestManager::maxConnectionPerServer);
    fields.Add("keepAliveDefaultValue", &HTTPRequestManager::keepAliveDefaultValue);
    fields.Add("isCachingDisabled", &HTTPRequestManager::isCachingDisabled);
    fields.Add("maxConnectionIdleTime", &HTTPRequestManager::maxConnectionIdleTime);
    fields.Add("isCookiesEnabled", &HTTPRequestManager::isCookiesEnabled);
    fields.Add("cookieJarSize", &HTTPRequestManager::cookieJarSize);
    fields.Add("enablePrivateBrowsing", &HTTPRequestManager::enablePrivateBrowsing);
    fields.Add("connectTimeout", &HTTPRequestManager::connectTimeout);
    fields.Add("requestTimeout", &HTTPRequestManager::requestTimeout);
}

std::string HTTPRequestManager::Server_URL() const {
    // The build picks the setting, but the environment variable overrides either one.
    return Deployment::LEADERBOARD.Address(Application::IsDebugBuild() ? server_URL_development
                                                                       : server_URL_production);
}

std::string HTTPRequestManager::Auth_Token() const {
    return Deployment::Secret("FLIGHTLESS_LEADERBOARD_TOKEN", auth_token);
}

std::string HTTPRequestManager::Nickname() const {
    // A stored entry settles the name even if it holds none; the game service is asked only when
    // there is no entry.
    if (const std::optional<LeaderboardInfo> entry = GetLeaderboardInfo())
        return entry->nickname.value_or("");
    const Ref<GameCenterManager> gameCenter = GameCenterManager::InstanceIfExist();
    return gameCenter ? gameCenter->UserName() : "";
}

HttpRequest HTTPRequestManager::JsonRequest(std::string method, std::string_view path, std::string body) const {
    // The address and the path are joined without a separator, so the path starts with a slash.
    return {.method = std::move(method),
            .url = Server_URL().append(path),
            .headers = {{"authorization", Auth_Token()}, {"Content-Type", "application/json"}},
            .body = std::move(body)};
}

bool HTTPRequestManager::CheckStates(const HttpRequest& request, const HttpResponse& response,
                                     bool /*isNeedShowPopup*/) {
    // Finished means only that an answer arrived, so its status is still checked. The other states
    // log their trouble and end in false.
    switch (response.state) {
    case HttpResponse::State::Finished:
        if (!CheckStatusCode(request, response))
            return false;
        CustomDebug::Log("Request Finished Successfully!\n" + Excerpt(response));
        return true;
    case HttpResponse::State::Error:
        CustomDebug::LogError("Request Finished with Error! " +
                              (response.error.empty() ? "No Exception" : response.error));
        break;
    case HttpResponse::State::Aborted: CustomDebug::LogWarning("Request Aborted!"); break;
    case HttpResponse::State::ConnectionTimedOut: CustomDebug::LogError("Connection Timed Out!"); break;
    case HttpResponse::State::TimedOut: CustomDebug::LogError("Processing the request Timed Out!"); break;
    }
    return false;
}

// CheckStates calls this with a finished response; the first test serves direct callers.
bool HTTPRequestManager::CheckStatusCode(const HttpRequest& /*request*/, const HttpResponse& response) {
    if (response.state != HttpResponse::State::Finished)
        CustomDebug::LogWarning("RESPONSE IS NULL");
    else if (!response.IsSuccess())
        CustomDebug::LogWarning("Is not valid code:" + Excerpt(response));
    return response.IsSuccess();
}

bool HTTPRequestManager::WasLogIn() {
    return CustomPlayerPrefs::GetBool(WAS_LOG_IN_KEY);
}

std::string HTTPRequestManager::UserId() {
    return CustomPlayerPrefs::GetString(USER_ID_KEY);
}

std::optional<LeaderboardInfo> HTTPRequestManager::GetLeaderboardInfo() {
    return CustomPlayerPrefs::GetObjectValue<LeaderboardInfo>(ENTRY_KEY);
}

void HTTPRequestManager::ScoreRequest(int score, Completion callback, Result resultCallback) {
    // Both sort paths go with the one score, the same two that the position and list requests ask
    // for.
    NewScoreInfo info{.value = {.Score = score}, .paths = {BY_LEVEL_SORT_KEY, BY_SCORE_SORT_KEY}};
    // The id is sent only after an earlier post has returned one, for that is when the flag is set
    // below.
    if (WasLogIn())
        info.userId = UserId();
    if (!Nickname().empty())
        info.nickname = Nickname();

    // The reader keeps its own copy of resultCallback, because the original is moved into Send.
    const auto read = [resultCallback](const std::string& text) {
        const auto entry = JsonConvert::TryDeserializeObject<LeaderboardInfo>(text);
        resultCallback(HasUserId(entry));
        if (!HasUserId(entry))
            return;
        // Reached only with a non-empty id, so a refused answer leaves the stored login, entry and
        // id as they were.
        CustomPlayerPrefs::SetBool(WAS_LOG_IN_KEY, true);
        CustomPlayerPrefs::SetObjectValue(ENTRY_KEY, entry);
        CustomPlayerPrefs::SetString(USER_ID_KEY, *entry->userId);
    };
    Send(JsonRequest("POST", "/v2/api/rating", JsonConvert::SerializeObject(info)), std::move(callback),
         std::move(resultCallback), read);
}

void HTTPRequestManager::PositionLeaderboardRequest(const std::string& sortPath, Completion callback,
                                                    Result resultCallback) {
    const auto read = [this, sortPath, resultCallback](const std::string& text) {
        const auto answer = JsonConvert::TryDeserializeObject<PositionInfo>(text);
        // The service answers nothing at all about a player whom it has not ranked.
        const bool isUsable = text.empty() || (answer && (answer->position > 0 || answer->date || answer->user));
        resultCallback(isUsable);
        if (!isUsable)
            return;
        // An empty answer stores nothing, so the event below repeats the row from an earlier
        // answer, or carries none if there was no such answer.
        if (answer)
            StorePosition(sortPath, *answer);
        const auto row = playerLeaderboardInfos.find(sortPath);
        OnPositionUpdate.Raise(row == playerLeaderboardInfos.end() ? std::nullopt : std::optional(row->second));
    };
    // The body is the entry from the preferences, while the query names the player and the sort
    // path.
    const std::string body = JsonConvert::SerializeObject(GetLeaderboardInfo());
    Send(JsonRequest("POST", "/v2/api/rating/position" + Query(sortPath), body), std::move(callback),
         std::move(resultCallback), read);
}

void HTTPRequestManager::PositionByScoreLeaderboardRequest(Completion callback, Result resultCallback) {
    PositionLeaderboardRequest(BY_SCORE_SORT_KEY, std::move(callback), std::move(resultCallback));
}

void HTTPRequestManager::PositionByLevelLeaderboardRequest(Completion callback, Result resultCallback) {
    PositionLeaderboardRequest(BY_LEVEL_SORT_KEY, std::move(callback), std::move(resultCallback));
}

void HTTPRequestManager::LeaderboardRequest(const std::string& sortPath, Completion callback, Result resultCallback) {
    HttpRequest request{.url = Server_URL() + "/api/rating" + Query(sortPath),
                        .headers = {{"authorization", Auth_Token()}}};
    // The date comes from the last position answer for the same sort path. Before there is one the
    // parameter is left out; if that answer had no date, it is sent empty.
    if (const auto position = positionInfo.find(sortPath); position != positionInfo.end())
        request.url += "&date=" + PercentEncode(position->second.date.value_or(""));

    const auto read = [this, sortPath, resultCallback](const std::string& text) {
        const auto rows = JsonConvert::TryDeserializeObject<std::vector<LeaderboardInfo>>(text);
        // The list is replaced first, and listeners receive the stored copy. An unreadable answer
        // keeps the old list and raises nothing, while an empty array replaces it and counts as
        // success. The event does not say which sort path changed.
        if (rows)
            OnGlobalLeaderboardUpdate.Raise(globalLeaderboardInfos[sortPath] = *rows);
        resultCallback(rows.has_value());
    };
    Send(request, std::move(callback), std::move(resultCallback), read);
}

void HTTPRequestManager::LeaderboardByScoreRequest(Completion callback, Result resultCallback) {
    LeaderboardRequest(BY_SCORE_SORT_KEY, std::move(callback), std::move(resultCallback));
}

void HTTPRequestManager::LeaderboardByLevelRequest(Completion callback, Result resultCallback) {
    LeaderboardRequest(BY_LEVEL_SORT_KEY, std::move(callback), std::move(resultCallback));
}

void HTTPRequestManager::GetInfo() {
    // Without an id there is no player to ask about.
    if (UserId().empty())
        return;
    // The position by score goes first, because its answer may store the date that the list by
    // score then sends. The other three follow any finished answer, even one with a failing
    // status, but are not sent if the first request never finishes.
    PositionByScoreLeaderboardRequest([this](const HttpRequest&, const HttpResponse&) {
        PositionByLevelLeaderboardRequest();
        LeaderboardByScoreRequest();
        LeaderboardByLevelRequest();
    });
}

void HTTPRequestManager::SendBestScore() {
    // The fraction is dropped before comparing: a distance of 1234.9 counts as 1234, so a stored
    // score of 1234 already covers it and nothing is sent.
    const int score = TruncateToInt(StatsManager::GameStats().MaxDistanceInCurrentLevel());
    const std::optional<LeaderboardInfo> entry = GetLeaderboardInfo();
    const bool isKnown = entry && entry->value && entry->value->Score >= score;
    // Nothing is queued while offline; the next game load or finished level compares again.
    if (isKnown || Application::NetworkReachability() == Reachability::NotReachable)
        return;
    ScoreRequest(score, {}, [this](bool isSuccess) {
        if (isSuccess)
            GetInfo();
    });
}

void HTTPRequestManager::Awake() {
    SingletonComponent::Awake();
    // Replaces the settings as a whole, so a member not named here falls back to its default. The
    // casts are needed because braces do not allow an int variable to narrow to float.
    HttpSettings::Current() = {.maxConnectionsPerServer = maxConnectionPerServer,
                               .keepsConnectionsAlive = keepAliveDefaultValue,
                               .acceptsCookies = isCookiesEnabled,
                               .maxIdleTime = static_cast<float>(maxConnectionIdleTime),
                               .connectTimeout = static_cast<float>(connectTimeout),
                               .requestTimeout = static_cast<float>(requestTimeout)};
}

void HTTPRequestManager::OnEnable() {
    Listen(GameManager::OnGamePostLoad, &HTTPRequestManager::GameManager_OnGamePostLoad);
    Listen(LevelManager::OnLevelStateChanged, &HTTPRequestManager::Level_OnLevelStateChanged);
}

void HTTPRequestManager::Send(const HttpRequest& request, Completion callback, Result resultCallback,
                              Action<const std::string&> read) {
    // The answer comes after this method has returned, so the lambda owns copies of the request
    // and the callbacks.
    const auto onAnswer = [this, request, callback = std::move(callback), resultCallback = std::move(resultCallback),
                           read = std::move(read)](const HttpResponse& response) {
        // No answer arrived, so only the result is reported and the completion is skipped.
        if (response.state != HttpResponse::State::Finished)
            return resultCallback(false);
        // On success the reader reports the result, so reporting it here as well would do so
        // twice. The completion runs last in both cases, once the reader has stored its data, and
        // GetInfo relies on that.
        if (CheckStates(request, response))
            read(response.body);
        else
            resultCallback(false);
        callback(request, response);
    };
    SendHttpRequest(request, {this, onAnswer});
}

// Builds the player's own row from local data and takes only the place from the answer.
void HTTPRequestManager::StorePosition(const std::string& sortPath, const PositionInfo& answer) {
    const std::optional<LeaderboardInfo> entry = GetLeaderboardInfo();
    playerLeaderboardInfos[sortPath] = {
        .nickname = Nickname(),
        .value = entry ? entry->value : ScoreRequestInfo{.Score = StatsManager::GameStats().DailyTournamentDistance()},
        .playerPlace = answer.position};
    // Kept whole, because LeaderboardRequest needs its date.
    positionInfo[sortPath] = answer;
    // An answer without a user id leaves the stored one alone.
    if (HasUserId(answer.user))
        CustomPlayerPrefs::SetString(USER_ID_KEY, *answer.user->userId);
}

void HTTPRequestManager::GameManager_OnGamePostLoad() {
    SendBestScore();
    GetInfo();
}

void HTTPRequestManager::Level_OnLevelStateChanged(LevelState /*prev*/, LevelState nextState) {
    // One sort path in each map is enough to count as cached; a single empty map makes the main
    // menu fetch everything again.
    const bool isCached = !globalLeaderboardInfos.empty() && !playerLeaderboardInfos.empty() && !positionInfo.empty();
    if (nextState == LevelState::MainMenu && !isCached)
        GetInfo();
    else if (nextState == LevelState::LevelFinish)
        SendBestScore();
}
