#pragma once

#include "core/singletons/SingletonComponent.h"
#include "engine/net/Http.h"
#include "level/LevelState.h"
#include "platform/services/LeaderboardInfo.h"

// The client of the leaderboard service, and the keeper of the settings of every HTTP request.
class HTTPRequestManager : public SingletonComponent<HTTPRequestManager> {
public:
    // Not called when the service gave no answer at all.
    using Completion = engine::Action<const engine::HttpRequest&, const engine::HttpResponse&>;
    using Result = engine::Action<bool>;
    template <class T>
    using BySortPath = std::map<std::string, T>;

    static constexpr auto BY_SCORE_SORT_KEY = "value.Score";
    static constexpr auto BY_LEVEL_SORT_KEY = "value.Level";

    static void Describe(engine::Fields<HTTPRequestManager>& fields);

    static inline engine::Event<const std::vector<LeaderboardInfo>&> OnGlobalLeaderboardUpdate;
    static inline engine::Event<const std::optional<LeaderboardInfo>&> OnPositionUpdate;

    std::string Server_URL() const;
    std::string Auth_Token() const;
    std::string Nickname() const;
    // To a path of the service, with its token, and marked as JSON.
    engine::HttpRequest JsonRequest(std::string method, std::string_view path, std::string body = {}) const;

    // Whether the request finished with a status from 200 to 299. Whatever the flag, trouble is only logged.
    static bool CheckStates(const engine::HttpRequest& request, const engine::HttpResponse& response,
                            bool isNeedShowPopup = false);
    static bool CheckStatusCode(const engine::HttpRequest& request, const engine::HttpResponse& response);

    static bool WasLogIn();
    static std::string UserId();
    // The player's entry, as the last score post returned it.
    static std::optional<LeaderboardInfo> GetLeaderboardInfo();
    const BySortPath<std::vector<LeaderboardInfo>>& GlobalLeaderboardInfos() const { return globalLeaderboardInfos; }
    const BySortPath<LeaderboardInfo>& PlayerLeaderboardInfos() const { return playerLeaderboardInfos; }
    const BySortPath<PositionInfo>& GetPositionInfo() const { return positionInfo; }

    void ScoreRequest(int score, Completion callback = {}, Result resultCallback = {});
    void PositionLeaderboardRequest(const std::string& sortPath, Completion callback = {}, Result resultCallback = {});
    void PositionByScoreLeaderboardRequest(Completion callback = {}, Result resultCallback = {});
    void PositionByLevelLeaderboardRequest(Completion callback = {}, Result resultCallback = {});
    void LeaderboardRequest(const std::string& sortPath, Completion callback = {}, Result resultCallback = {});
    void LeaderboardByScoreRequest(Completion callback = {}, Result resultCallback = {});
    void LeaderboardByLevelRequest(Completion callback = {}, Result resultCallback = {});

    // Refreshes the positions and the top lists of a registered player.
    void GetInfo();
    // Posts the best distance of this level, if it beats the stored score.
    void SendBestScore();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The reader is given the text of a successful answer, and reports the result itself.
    void Send(const engine::HttpRequest& request, Completion callback, Result resultCallback,
              engine::Action<const std::string&> read);
    void StorePosition(const std::string& sortPath, const PositionInfo& answer);

    void GameManager_OnGamePostLoad();
    void Level_OnLevelStateChanged(LevelState prev, LevelState nextState);

    std::string server_URL_development;
    std::string server_URL_production;
    std::string auth_token;
    int maxConnectionPerServer = 4;
    bool keepAliveDefaultValue = true;
    int maxConnectionIdleTime = 120; // seconds, like the time-outs
    bool isCookiesEnabled = true;
    int connectTimeout = 20;
    int requestTimeout = 60;
    // Our HTTP client keeps no cache and writes no cookie to disk, so it has no use for these three.
    bool isCachingDisabled = true;
    int cookieJarSize = 10 << 20;
    bool enablePrivateBrowsing = false;

    BySortPath<std::vector<LeaderboardInfo>> globalLeaderboardInfos;
    BySortPath<LeaderboardInfo> playerLeaderboardInfos;
    BySortPath<PositionInfo> positionInfo;
};
