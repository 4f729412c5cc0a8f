#include "support/Loopback.h"

#include "desktop/net/CurlTransport.h"
#include "engine/time/Time.h"
#include "platform/privacy/PrivacyPreferences.h"
#include "platform/privacy/UserDataClient.h"
#include "platform/services/Deployment.h"
#include "platform/services/HTTPRequestManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tournament/DailyTournamentManager.h"
#include "standins/services/Services.h"
#include "support/game/Bridge.h"

#include <future>
#include <mutex>

using namespace engine;
using namespace testing;

namespace {

using Respond = std::function<void(const httplib::Request&, httplib::Response&)>;

// libcurl, and how many of its requests are unanswered.
struct Network final : HttpTransport {
    void Start(HttpTicket ticket, const HttpRequest& request, const HttpSettings& settings) override {
        ++waiting;
        curl.Start(ticket, request, settings);
    }
    std::vector<HttpAnswer> TakeAnswers() override {
        std::vector<HttpAnswer> answers = curl.TakeAnswers();
        waiting -= answers.size();
        return answers;
    }

    desktop::CurlTransport curl;
    std::size_t waiting = 0;
};

// The game's four clients, talking over real sockets to a server on this machine.
class Loopback : public Test {
protected:
    // The server's handler looks up the current responder on each request, so a test can change
    // the answers without touching the server. The listener must exist before the addresses are
    // set, as its port is part of them, and they are set before the managers are added.
    Loopback() {
        const auto forward = [this](const auto& request, auto& response) { respond(request, response); };
        server.Get(".*", forward).Post(".*", forward);
        PointAt(listener.emplace(server).Url(""));
        AddManagers({"Scheduler", "Services", "StatsManager", "BonusManager", "DailyTournamentManager"});
        HttpSettings::Current().keepsConnectionsAlive = false;
        Time::SetTimeScale(0); // no write is repeated
    }
    // The variables belong to the whole process and would otherwise send later tests to a server
    // that is gone.
    ~Loopback() override {
        for (const Deployment::Service& service : {Deployment::LEADERBOARD, Deployment::USER_DATA, Deployment::TIME})
            unsetenv(service.variable);
    }

    static void PointAt(const std::string& site) {
        setenv(Deployment::LEADERBOARD.variable, (site + "/board").c_str(), 1);
        setenv(Deployment::USER_DATA.variable, (site + "/users/api").c_str(), 1);
        setenv(Deployment::TIME.variable, (site + "/time").c_str(), 1);
    }

    // The first segment of the path stands for the host.
    void AskStandIns(const httplib::Request& request, httplib::Response& response) {
        const HttpRequest http{
            request.method, "http:/" + request.target, {request.headers.begin(), request.headers.end()}, request.body};
        const auto service = request.path.starts_with("/board")   ? &standins::AnswerLeaderboard
                             : request.path.starts_with("/users") ? &standins::AnswerUserData
                                                                  : &standins::AnswerTime;
        // This runs on a server thread, while the test thread may be ticking the same world.
        const std::lock_guard lock(worldMutex);
        const HttpResponse answer = service(standins::Request(http));
        response.status = answer.status;
        response.body = answer.body;
    }

    // Runs frames until the network is quiet. A client that blocked a frame would never get there.
    void Settle() {
        // Four quiet frames in a row are needed; a request begun in answer to another sets the
        // count back to zero. The pause lies in the loop's last clause, after the lock has been
        // released, so that the server threads can take the mutex and answer.
        for (int quietTicks = 0; quietTicks < 4; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            const std::lock_guard lock(worldMutex);
            world.Tick();
            quietTicks = network.waiting == 0 ? quietTicks + 1 : 0;
        }
    }

    void Register() {
        users->SendAgreement();
        HTTPRequestManager::Instance()->ScoreRequest(500);
        StatsManager::GameStats().SetMatchesCount(1);
        DailyTournamentManager::Instance()->GetDailyTournamentConfig({}, {});
        // The tournament's configuration must have arrived before the player can enter it.
        Settle();
        DailyTournamentManager::Instance()->EnterTournament();
        Settle();
    }

    // One request of each kind that reports its result; answers how many succeeded.
    int AskEverything() {
        int successes = 0;
        Ask(successes);
        Settle();
        return successes;
    }
    // The callbacks run in later frames and write to the caller's counter, which must therefore
    // live until they are done. Six requests are counted: user status, score, leaderboard,
    // tournament configuration, tournament score and time.
    void Ask(int& successes) {
        const engine::Action<bool> count = [&](bool isSuccess) { successes += isSuccess ? 1 : 0; };
        users->RequestUserStatus([=](const auto& status) { count(status.has_value()); });
        HTTPRequestManager::Instance()->ScoreRequest(700, {}, count);
        HTTPRequestManager::Instance()->LeaderboardByScoreRequest({}, count);
        DailyTournamentManager::Instance()->GetDailyTournamentConfig({}, count);
        DailyTournamentManager::Instance()->SaveDailyTournamentScore(40, {}, count);
        // Kept in the fixture because the time routine goes on after this method has returned. The
        // next call replaces it.
        clock.emplace(std::vector<KickControllerByUserGroupContainer>{}, Deployment::TIME.Address());
        users->StartRoutine(
            clock->CheckServerTime([=](TimeSpan, TimeState state) { count(state != TimeState::Undefined); }));
    }

    PreferenceValues SavedGame() {
        // Pending changes are written out first, so that the comparison also sees those not yet
        // stored.
        CustomPlayerPrefs::Save();
        return world.devices.preferences.Load();
    }

    // Declared before the world, which holds a pointer to it, so that it is destroyed after it.
    Network network;
    TestWorld world{{}, &network};
    engine::Ref<UserDataClient> users = world.Add<UserDataClient>();
    std::optional<CommonStatistics> clock; // asks the time
    std::mutex worldMutex;
    Respond respond = [this](const auto& request, auto& response) { AskStandIns(request, response); };
    httplib::Server server;
    // Declared last and so destroyed first: the server thread has ended before the responder, the
    // mutex and the world go.
    std::optional<Listener> listener;
};

Respond With(int status, std::string body) {
    return [status, body = std::move(body)](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.body = body;
    };
}

// Announces 100 bytes, sends 2 and then breaks off, so the client sees a transfer that ends too
// early even though "{}" alone would parse.
void CutShort(const httplib::Request&, httplib::Response& response) {
    response.set_content_provider(100, "application/json", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("{}", 2);
        return false;
    });
}

} // namespace

TEST_F(Loopback, EveryClientUnderstandsItsStandIn) {
    Register();
    EXPECT_EQ(AskEverything(), 6);
    // The 700 sent by the later request has replaced the 500 from registration.
    EXPECT_EQ(HTTPRequestManager::GetLeaderboardInfo()->value->Score, 700);
    HTTPRequestManager::Instance()->GetInfo();
    Settle();
    EXPECT_EQ(HTTPRequestManager::Instance()->GetPositionInfo().at("value.Level").position, 1);

    const engine::Ref<DailyTournamentManager> tournament = DailyTournamentManager::Instance();
    const DailyTournamentScoreInfo me = tournament->MyScoreInfo().value();
    // The two distances reach both ends of the table: 0 lands on place 100 and a billion on place
    // 1. Both places must carry a reward.
    for (const auto& [distance, position] : {std::pair{0, 100}, {1'000'000'000, 1}}) {
        tournament->SaveDailyTournamentScore(distance, {}, {});
        Settle();
        tournament->GetPositionInLeaderboard(me.userId, me.roomName, {}, {});
        Settle();
        EXPECT_EQ(tournament->TournamentPosition().position, position);
        EXPECT_GT(tournament->GetRewardByPosition(position), 0);
    }
}

TEST_F(Loopback, TheStandInsWantTheirCredentials) {
    const HttpRequest leaderboard{.url = "http://host/api/dailyConfig", .headers = {{"authorization", "guess"}}};
    EXPECT_EQ(standins::AnswerLeaderboard(standins::Request(leaderboard)).status, 401);
    HttpRequest userData{.url = "http://host/api/user/1"};
    userData.SetBasicAuthentication("flightless", "guess");
    EXPECT_EQ(standins::AnswerUserData(standins::Request(userData)).status, 401);
}

TEST_F(Loopback, NoBadAnswerStallsTheGameOrChangesTheSave) {
    Register();
    world.ExpectError("Request Finished with Error! ");
    world.ExpectError("Timed Out!");
    // Taken after registration, so the save has a user, a score and a tournament entry that a bad
    // answer could damage.
    const PreferenceValues before = SavedGame();
    const auto expectNothingGained = [&](const char* trouble) {
        // A fresh client sends its agreement each time, so that a first registration also meets
        // the bad answer, not just the requests of a known user.
        const engine::Ref<UserDataClient> newcomer = world.Add<UserDataClient>();
        newcomer->SendAgreement();
        EXPECT_EQ(AskEverything(), 0) << trouble;
        EXPECT_TRUE(SavedGame() == before) << trouble;
    };

    // The first body is well formed, so its status of 500 alone must make it fail. The last is 50
    // << 20, or 52,428,800, opening brackets, which tests a parser with both size and depth of
    // nesting.
    const std::pair<const char*, Respond> answers[] = {
        {"500", With(500, R"({"id":"x","userId":"x","userStatus":"DELETED"})")},
        {"empty", With(200, "")},
        {"no members", With(200, "{}")},
        {"unfinished", With(200, R"({"id":"x","userId":"x","userStatus":"DEL)")},
        {"cut short", &CutShort},
        {"garbage", With(200, "\xff\x01<html>")},
        {"wrong types", With(200, R"({"id":[],"userId":7,"userStatus":false,"value":"x","durationHours":{}})")},
        {"50 MB", With(200, std::string(50 << 20, '['))},
    };
    for (const auto& [trouble, answer] : answers) {
        respond = answer;
        expectNothingGained(trouble);
    }

    std::promise<void> release;
    const auto held = release.get_future().share();
    // The handler holds each request until the promise is kept or five seconds have passed. With a
    // limit of 0.2 seconds the client gives up long before that.
    respond = [held](const auto&, auto&) { held.wait_for(std::chrono::seconds(5)); };
    HttpSettings::Current().requestTimeout = 0.2f;
    expectNothingGained("time-out");

    // A client that waited for its answer inside a frame would let the held ones through before these frames ended.
    HttpSettings::Current().requestTimeout = 60;
    int successes = 0;
    // Ask is used without Settle, which would wait for the very answers that are being held back.
    Ask(successes);
    for (int frame = 0; frame < 30; ++frame) {
        const std::lock_guard lock(worldMutex);
        world.Tick();
    }
    EXPECT_GE(network.waiting, 6U);
    // The handlers now return without having filled in a response, so the requests finish but none
    // may count as a success.
    release.set_value();
    Settle();
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(SavedGame() == before);

    // Stops the server while the addresses still name its port, so that connections are refused.
    listener.reset();
    expectNothingGained("refused");

    const Certificate certificate;
    httplib::SSLServer stranger(certificate.x509.get(), certificate.key.get());
    // Answers properly and bypasses the fixture's responder, which is still the emptied one from
    // above. Failure can then come only from the certificate, which no authority known to the
    // client has signed.
    const Respond honestly = [this](const auto& request, auto& response) { AskStandIns(request, response); };
    stranger.Get(".*", honestly).Post(".*", honestly);
    const Listener untrusted(stranger);
    PointAt(untrusted.Url("", "https://127.0.0.1"));
    expectNothingGained("untrusted certificate");
}
