/*
 * Checks achievements, leaderboards and saved games against a scripted Java side. A script answers
 * a call through the callback at a given argument position, or reports to callbacks registered
 * earlier, and ticks then let the results reach the game.
 */
#include "platform/games/NxSavedGamesGPGS.h"
#include "platform/games/NxSocialGPGS.h"
#include "support/game/Bridge.h"

using namespace engine;
using namespace testing;
using standins::Java;
using standins::JavaCall;

TEST(GameService, ReadsAchievementsAndHowFarEachHasCome) {
    TestWorld world;
    Java().Script("NxSocialGPGSLoadAchievements", [](const JavaCall& call) {
        call.Answer(0, {R"([{"type":1,"state":1,"currentSteps":1,"totalSteps":4,"lastUpdatedTimestamp":1780315200000},
                            {"type":1,"state":0},{"type":0,"state":0},{"type":0,"state":2}])"});
        return JavaValue();
    });
    std::vector<NxAchievementGPGS> loaded;
    NxSocialGPGS::Activate().LoadAchievements([&](const NxSocialGPGS::Achievements& all) { loaded = all.value(); });
    world.Tick(2);
    const auto percent = [](double value) { return testing::Field(&NxAchievementGPGS::percentCompleted, value); };
    // One step of four gives 25, and a missing step count gives 0 without a division by zero. Of
    // the two achievements of type 0, state 0 counts as 100 and state 2 as 0.
    ASSERT_THAT(loaded, ElementsAre(percent(25), percent(0), percent(100), percent(0)));
    // The timestamp is in milliseconds and falls on noon UTC.
    EXPECT_EQ(loaded[0].lastReportedDate, DateTime::FromCalendar(2026, 6, 1, 12));
}

TEST(GameService, ABoardLoadsItsRowsAndThenThePlayersOwnScore) {
    TestWorld world;
    Java().Script("NxSocialGPGSLoadScores", [](const JavaCall& call) {
        // Argument 1 tells the two requests apart: 0 asks for the player's own score, answered
        // with one object, and the board's rows come as an array.
        call.Answer(4, {call.Get<int>(1) == 0 ? R"({"score":7,"rank":9})" : R"([{"score":90},{"score":80}])"});
        return JavaValue();
    });
    const auto board = NxSocialGPGS::Instance().CreateLeaderboard();
    board->id = "far";
    board->leaderboardType = NxLeaderboardType::Top;
    bool isLoaded = false;
    // loading must already be cleared when the callback runs, so that a caller may rely on the
    // board from inside it.
    board->LoadScores([&](bool isSuccess) { isLoaded = isSuccess && !board->loading; });
    world.Tick(4);
    ASSERT_TRUE(isLoaded);
    EXPECT_THAT(board->scores, SizeIs(2));
    EXPECT_EQ(board->localUserScore->rank, 9);
    EXPECT_THAT(TakeJavaCalls(), ElementsAre("NxSocialGPGSLoadScores(far, 2, 2, 25, callback)",
                                             "NxSocialGPGSLoadScores(far, 0, 2, -1, callback)"));
}

TEST(GameService, SavedValuesComeBackFromTheCloudAfterAFailedSave) {
    using Cloud = NxSavedGamesGPGS;
    TestWorld world;
    Cloud::Initialize();
    Cloud::SetInt("level", 3, true);
    world.Tick(2);
    // Java has not yet confirmed a signed-in player, so the save is not sent, but the level stays
    // in memory and goes out with the later one.
    EXPECT_EQ(Java().LastCall("NxSavedGamesGPGSSaveGameProgress"), nullptr);

    for (const char* question : {"NxLocalUserGPGSIsAuthenticated", "NxSocialGPGSHasPermission"})
        Java().Script(question, [](const JavaCall&) { return true; });
    Cloud::Initialize();
    const DateTime date = DateTime::FromCalendar(2026, 6, 1);
    Cloud::SetDateTime("date", date);
    Cloud::SetString("name", "Pip", true);
    const std::string saved = Java().LastCall("NxSavedGamesGPGSSaveGameProgress")->Text(0);
    // Empties the local values, so whatever is read at the end must have come from the load.
    Cloud::DeleteAll();
    Java().Script("NxSavedGamesGPGSLoadGameProgress", [&](const JavaCall&) {
        Java().Report("NxSavedGamesGPGSSetCallbacks", 1, {saved});
        return JavaValue();
    });
    // Reports the failed save, which sets off the load scripted above; that script has to be in
    // place first.
    Java().Report("NxSavedGamesGPGSSetCallbacks", 0, {false});
    world.Tick(4);

    EXPECT_TRUE(Cloud::IsLoaded());
    // A number can be read back as a float or as text, but text that is no number or date yields
    // the given default or an empty DateTime.
    EXPECT_EQ(Cloud::GetFloat("level"), 3);
    EXPECT_EQ(Cloud::GetString("level"), "3");
    EXPECT_EQ(Cloud::GetInt("name", -1), -1);
    EXPECT_EQ(Cloud::GetDateTime("date"), date);
    EXPECT_EQ(Cloud::GetDateTime("name"), DateTime());
}
