/*
 * Tests the daily tournament against a scripted server and a clock that the tests move. The
 * fixture looks up each request by method and last part of its path in a map of answers, which a
 * test can change or empty to make the service fail. Joining, moving the clock and showing the
 * menu then drive the manager, and the tests check its state, the requests sent, the popups and
 * the coins. Holding the answers back lets them act while a request is still under way.
 */
#include "ProgressionWorld.h"

#include "progression/stats/StatsManager.h"
#include "progression/tournament/DailyTournamentManager.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// A service whose answers the test writes. The clock stands at noon on 1 June 2026.
class Tournament : public testing::Test {
protected:
    // The world has already launched when this body runs, so the handler serves only the requests
    // made from here on. Showing the menu comes after it, so that the schedule can be fetched.
    Tournament() {
        world.devices.http.handler = [this](const HttpRequest& request) {
            const std::string name = NameOf(request);
            // A request without an answer in the map fails with status 500.
            return answers.contains(name) ? HttpResponse::Finished(200, answers[name]) : HttpResponse::Finished(500);
        };
        world.ClosePopups();
        world.ShowMenu();
    }

    static std::string NameOf(const HttpRequest& request) {
        const std::string path = request.url.substr(0, request.url.find('?'));
        return request.method + " " + path.substr(path.rfind('/') + 1);
    }

    void Join() {
        tournament->EnterTournament();
        world.Tick(5);
    }

    void ShowMenuAfter(double hours) {
        world.devices.clock.Advance(TimeSpan::FromHours(hours));
        world.ShowMenu();
    }

    // Declared before the tournament, because its constructor spawns the manager whose instance
    // the next member takes.
    ProgressionWorld world{Overrides{{"Services", R"(
HTTPRequestManager: {server_URL_development: 'https://games.example', server_URL_production: 'https://games.example'}
AdvertisingManager: {}
NotificationManager: {}
)"}}};
    Ref<DailyTournamentManager> tournament = DailyTournamentManager::Instance();
    // Twenty hours of play and four of pause make a period of one day. Position 3 lies within the
    // ranges of both rewards.
    std::map<std::string, std::string> answers{
        {"GET dailyConfig", R"({"startTime":"2026-05-30T00:00:00Z","durationHours":20.0,"pauseHours":4.0,
                               "rewards":[{"id":"x","startPosition":1,"endPosition":9},
                                          {"id":"2","startPosition":1,"endPosition":3}]})"},
        {"POST saveAndGet", R"({"user":{"userId":"me","roomName":"a b"},
                               "leaderboard":[{"userId":"me"},{"userId":"you","distance":50}]})"},
        {"POST dailyRating", R"({"userId":"me","roomName":"a b"})"},
        {"GET position", R"({"position":3})"}};
};

TEST_F(Tournament, RunsAndPausesOnSchedule) {
    // Noon on 1 June is 60 hours after the start: two whole periods, so number 2 counting from
    // zero, and 12 hours into it, which leaves 8 of the 20.
    EXPECT_EQ(tournament->CurrentActualTournamentNumber(), 2);
    EXPECT_NEAR(tournament->CurrentTournamentRemainingTime(), 8 * 3600, 5);
    ShowMenuAfter(9);
    // Now 21 hours into the period: play ended an hour ago, hence the negative time, and the next
    // one starts in three.
    EXPECT_NEAR(tournament->CurrentTournamentRemainingTime(), -3600, 5);
    EXPECT_NEAR(tournament->TimeUntilNextTournament(), 3 * 3600, 5);
    Join();
    EXPECT_FALSE(tournament->MyScoreInfo());

    ShowMenuAfter(4);
    EXPECT_TRUE(tournament->IsDailyTournamentLeaderboardAvailable()) << "once opened, the next one is joined unasked";
}

TEST_F(Tournament, AScheduleWithoutAPeriodIsNone) {
    for (const char* answer : {R"({"startTime":"2026-05-30T00:00:00Z"})", "[1]", "<html>", "null"}) {
        // The same bad answer goes into the save and the server, so neither source can supply a
        // usable schedule.
        CustomPlayerPrefs::SetString("daily_tournament_config", answer);
        answers["GET dailyConfig"] = answer;
        world.ShowMenu();
        Join();
        EXPECT_FALSE(tournament->GetDailyTournamentConfig()) << answer;
        EXPECT_EQ(tournament->CurrentTournamentRemainingTime(), 0);
        EXPECT_FALSE(tournament->MyScoreInfo());
    }
}

TEST_F(Tournament, RegistersOnceAndRanksThePlayerLocally) {
    EXPECT_FALSE(tournament->MyScoreInfo()) << "not until the button is pressed";
    world.devices.http.isHoldingAnswers = true;
    Join();
    // The second press comes while the first registration is still unanswered, and must not send
    // another.
    Join();
    world.devices.http.isHoldingAnswers = false;
    world.Tick(5);
    EXPECT_EQ(std::ranges::count(world.devices.http.requests, "POST saveAndGet", NameOf), 1);

    EXPECT_EQ(tournament->LocalDailyTournamentLeaderboard()->back().userId, "me");
    // One more than the 50 of the other player moves this one from last to first, with no new
    // answer from the server.
    StatsManager::GameStats().DailyTournamentDistance.Set(51);
    EXPECT_EQ(tournament->LocalDailyTournamentLeaderboard()->front().userId, "me");
    world.ShowMenu();
    EXPECT_THAT(world.devices.http.requests.back().url, testing::EndsWith("/api/dailyRating?roomName=a%20b"));
    ASSERT_EQ(tournament->FakeUsers().size(), 100u);
    EXPECT_EQ(tournament->FakeUsers().back().userId, "101");
    EXPECT_GT(tournament->FakeUsers().back().distance, 0);
}

TEST_F(Tournament, ThePrizeIsShownOnSuccessOnlyAndPaidOnce) {
    Join();
    ShowMenuAfter(9);
    // A second visit to the menu after the end must not add a second popup.
    world.ShowMenu();
    EXPECT_THAT(world.ClosePopups(), ElementsAre(GUIPopupType::DailyTournamentRewardPopup));

    // With its answer taken out, the request for the position fails, and no popup may come of it.
    const auto position = answers.extract("GET position");
    world.ShowMenu();
    EXPECT_THAT(world.ClosePopups(), ElementsAre());

    answers[position.key()] = position.mapped();
    world.devices.http.isHoldingAnswers = true;
    world.ShowMenu();
    // Received while the answers are held back, and once more after they arrive: the coins must
    // show a single payment and no popup may follow.
    tournament->ReceiveReward();
    world.devices.http.isHoldingAnswers = false;
    world.Tick(5);
    tournament->ReceiveReward();
    EXPECT_THAT(world.ClosePopups(), ElementsAre());
    EXPECT_EQ(world.Coins(), 7000);

    // Back to noon, when the same tournament is running again.
    ShowMenuAfter(-9);
    EXPECT_FALSE(tournament->MyScoreInfo()) << "a tournament cannot be joined twice";
}

// A tournament joined on a clock more than a year ahead of the running one: with its registration over, the running
// one can be joined; with the registration left, the player is taken to be in the running one. Nearer, on the device's
// clock alone, that clock may be the one that is right, and nothing is joined twice.
TEST_F(Tournament, OneJoinedOnAWrongClockLeavesTheRunningOneToJoin) {
    // The running tournament is number 2 and a period is a day, so 400 more is over a year ahead
    // and 300 is not.
    const struct {
        int joined;
        const char* registration;
        int registrations; // asked for
        bool isInTheRunningOne;
    } cases[] = {{2 + 400, "null", 1, true},
                 {2 + 400, R"({"userId":"me","roomName":"a b"})", 0, true},
                 {2 + 300, "null", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.registration);
        CustomPlayerPrefs::SetInt("last_actual_tournament_number", c.joined);
        CustomPlayerPrefs::SetString("daily_tournament_score_info", c.registration);
        // The cases share one world, so the requests of the case before must not be counted.
        world.devices.http.requests.clear();
        Join();
        EXPECT_EQ(std::ranges::count(world.devices.http.requests, "POST saveAndGet", NameOf), c.registrations);
        EXPECT_EQ(tournament->IsDailyTournamentLeaderboardAvailable(), c.isInTheRunningOne) << c.joined;
    }
}

} // namespace
