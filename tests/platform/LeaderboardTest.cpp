/*
 * Plays level state changes into the HTTP leaderboard client and checks which requests leave it
 * and how it takes the answers. The fixture's handler answers a GET with a list of one row,
 * another request whose address contains "position" with `position`, and the rest with `entry`.
 * Both strings are read when a request comes, so a test may replace them midway.
 */
#include "level/LevelManager.h"
#include "platform/services/HTTPRequestManager.h"
#include "progression/stats/StatsManager.h"
#include "support/game/Bridge.h"

using namespace engine;
using namespace testing;

namespace {

struct Leaderboard : Test {
    Leaderboard() {
        AddManagers({"Scheduler", "StatsManager"});
        world.devices.http.handler = [this](const HttpRequest& request) {
            if (request.method == "GET")
                return HttpResponse::Finished(200, R"([{"userId":"x","playerPlace":1}])");
            return HttpResponse::Finished(200, request.url.find("position") == std::string::npos ? entry : position);
        };
    }

    // Each as "METHOD address body".
    std::vector<std::string> Enter(LevelState state) {
        LevelManager::OnLevelStateChanged.Raise(LevelState::None, state);
        world.Tick(10);
        std::vector<std::string> sent;
        // Taking the log out leaves it empty, so a call returns only what was sent since the
        // previous one.
        for (const HttpRequest& request : std::exchange(world.devices.http.requests, {})) {
            EXPECT_EQ(request.Header("authorization"), "token");
            // A request without a body leaves a trailing space, as the expected GET lines show.
            sent.push_back(request.method + ' ' + request.url + ' ' + request.body);
        }
        return sent;
    }

    // Must stay above `client`, whose initialiser spawns into it.
    TestWorld world;
    engine::Ref<HTTPRequestManager> client =
        world.Spawn<HTTPRequestManager>("HTTPRequestManager: {server_URL_production: 'http://s', auth_token: token}");
    // The `&` here and the space in the date below show the escaping: addresses carry a%26b and
    // 1%20May, while the body keeps a&b.
    std::string entry = R"({"userId":"a&b","value":{"Score":100,"BitType":0},"playerPlace":0})";
    std::string position = R"({"position":4,"date":"1 May"})";
};

} // namespace

TEST_F(Leaderboard, RegistersWithTheFirstScoreAndThenFetchesEachListOnce) {
    EXPECT_THAT(Enter(LevelState::MainMenu), IsEmpty());
    EXPECT_THAT(Enter(LevelState::LevelFinish),
                ElementsAre(R"(POST http://s/v2/api/rating {"value":{"Score":0,"BitType":0},)"
                            R"("paths":["value.Level","value.Score"]})"));
    EXPECT_THAT(Enter(LevelState::MainMenu),
                ElementsAre("POST http://s/v2/api/rating/position?path=value.Score&userId=a%26b " + entry,
                            "POST http://s/v2/api/rating/position?path=value.Level&userId=a%26b " + entry,
                            "GET http://s/api/rating?path=value.Score&userId=a%26b&date=1%20May ",
                            "GET http://s/api/rating?path=value.Level&userId=a%26b "));
    // The 4 comes from the position answer; `entry` says 0 and the fetched row says 1.
    EXPECT_EQ(client->PlayerLeaderboardInfos().at("value.Score").playerPlace, 4);
    EXPECT_THAT(Enter(LevelState::MainMenu), IsEmpty());
}

TEST_F(Leaderboard, PostsOnlyABetterScore) {
    Enter(LevelState::LevelFinish);
    // The answer to the first post set the score to beat at 100. 100.9 is cut to 100, which is no
    // better, so nothing is sent; 123.9 becomes 123 and is posted.
    StatsManager::GameStats().MaxDistanceInCurrentLevel.Set(100.9f);
    EXPECT_THAT(Enter(LevelState::LevelFinish), IsEmpty());
    StatsManager::GameStats().MaxDistanceInCurrentLevel.Set(123.9f);
    EXPECT_THAT(Enter(LevelState::LevelFinish).at(0), HasSubstr(R"({"userId":"a&b","value":{"Score":123,)"));
}

TEST_F(Leaderboard, AnEmptyPositionIsASuccessAndAnUnreadableOneIsNot) {
    for (const auto& [answer, isSuccess] : {std::pair{"", true}, {"{}", false}, {"[", false}}) {
        position = answer;
        // Stays empty if the callback never comes, and an empty optional equals neither verdict.
        std::optional<bool> result;
        client->PositionByScoreLeaderboardRequest({}, [&](bool verdict) { result = verdict; });
        world.Tick(3);
        EXPECT_EQ(result, isSuccess) << answer;
        EXPECT_THAT(client->GetPositionInfo(), IsEmpty());
    }
    EXPECT_EQ(world.devices.http.requests.at(0).body, "null");
}
