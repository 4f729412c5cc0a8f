/*
 * Plays whole matches and checks how LevelManager moves between its states, what it announces and
 * which popups and statistics follow. Heard gathers the static events, while the helpers waste
 * shots, lose or play out a match and close the results. A typical test makes the game, then a
 * Heard, plays to LevelFinish and leaves the results, which builds the level again. That restart
 * clears the distance and the shot count, so values of a match have to be read before it. Popups
 * are queued and animated, hence the waits for them before each key or button.
 */
#include "level/LevelManager.h"
#include "core/Converter.h"
#include "core/shell/GameManager.h"
#include "engine/host/Application.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/generator/ObstacleGenerator.h"
#include "progression/offers/ProposalManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "screens/ingame/GUIGameChestPopup.h"
#include "screens/ingame/GUIGameScreen.h"
#include "screens/ingame/GUITutorialSubScreen.h"
#include "support/game/TestGame.h"
#include "ui/GUIManager.h"
#include "ui/input/spxUIItem.h"
#include "ui/overlay/GUIUniversalScreen.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

namespace {

using enum LevelState;

// Far enough along that three wasted shots lose the match, which most tests here depend on.
constexpr int LONG_TRACK = 29;

LevelManager& Level() {
    return *LevelManager::Instance();
}

GameStatistics& Stats() {
    return StatsManager::GameStats();
}

GUIPopupManager& Popups() {
    return *GUIPopupManager::Instance();
}

// Everything that the level has said since this was made.
struct Heard {
    // Hears only what comes after it is made, so the point at which a test makes it decides which
    // restarts and announcements count. The handlers write to this very object, so a copy would
    // hear nothing.
    Heard() {
        LevelManager::OnLevelStateChanged.Add([this](LevelState from, LevelState to) {
            changes.push_back({from, to});
        });
        LevelManager::OnAnnounce.Add([this](AnnouncerType type) { announcements.push_back(type); });
        LevelManager::OnGameRestart.Add([this] { ++restarts; });
        LevelManager::OnBestScoreReached.Add([this] { ++records; });
    }

    std::vector<std::pair<LevelState, LevelState>> changes;
    std::vector<AnnouncerType> announcements;
    int restarts = 0;
    int records = 0;
};

// Nearly straight up: the penguin sticks in the ground a step further on.
void WasteShot(TestGame& game) {
    game.player.Kick({.elevation = 85, .force = 0.4f});
    game.player.WaitForStop();
}

// A match has three shots, and the assertion makes sure that the third one ended it. ASSERT_EQ
// needs a function that returns void.
void LoseMatch(TestGame& game) {
    game.player.StartMatch();
    for (int shot = 0; shot < 3; ++shot)
        WasteShot(game);
    ASSERT_EQ(Level().CurrentLevelState(), LevelFinish);
}

void PlayMatchOut(TestGame& game) {
    // Ends on a loss as well, so callers check IsLevelReached afterwards.
    while (Level().CurrentLevelState() != LevelFinish) {
        game.player.KickIdeally();
        game.player.WaitForStop();
    }
}

Ref<GUIPopup> WaitForPopup(TestGame& game, GUIPopupType type) {
    // An active popup may still have input locked, and a press would then be lost, so both are
    // waited for.
    game.player.WaitUntil(EnumName(type),
                          [type] { return Popups().IsPopupActive(type) && !GUIManager::IsInputLocked(); });
    game.RunFor(0.6f); // for its buttons to come in
    return Popups().PopupByType(type);
}

// Closes every popup with the back key until the level has been built again.
void LeaveResults(TestGame& game, const Heard& heard) {
    const int before = heard.restarts;
    for (int second = 0; second < 60 && heard.restarts == before; ++second) {
        game.RunFor(1);
        // The back key is pressed only while a popup shows, once a second at most, as several can
        // follow one another. The exact count below also catches a second restart.
        if (Popups().IsAnyPopupShowing())
            game.TapKey(Key::Escape);
    }
    ASSERT_EQ(heard.restarts, before + 1);
}

TEST(LevelManager, StartsAMatchAndCountsItsShots) {
    TestGame game({.level = LONG_TRACK});
    game.player.WaitForMenu();
    const Heard heard;
    game.player.StartMatch();
    EXPECT_THAT(heard.changes.back(), Pair(StartPlaying, WaitingKickInGame));
    EXPECT_EQ(Stats().MatchesCount(), 4);

    WasteShot(game);
    // With shots left the level waits for the characters to appear again instead of finishing.
    EXPECT_EQ(Level().CurrentLevelState(), WaitingAppearCharacters);
    // The penguin flies towards negative x, so the distance is his position with the sign turned.
    EXPECT_NEAR(Level().Distance(), -Level().CurrentFlyingCharacterPosition().x, 20);
    WasteShot(game);
    EXPECT_EQ(Level().BeathsPerSession(), 2);
    EXPECT_THAT(heard.announcements, testing::IsSupersetOf({AnnouncerType::SecondKick, AnnouncerType::ThirdKick}));
}

TEST(LevelManager, WinsATrackAndBuildsTheNext) {
    TestGame game;
    const Heard heard;
    game.player.StartMatch();
    PlayMatchOut(game);
    ASSERT_TRUE(Level().IsLevelReached());
    EXPECT_EQ(Stats().CurrentGenerationLevel(), 1);
    // Taken before the results are left, because the restart sets the distance back to 0. The
    // day's total is kept in whole feet.
    const int feet = static_cast<int>(Converter::MetersToFoots(Level().Distance()));

    LeaveResults(game, heard);
    EXPECT_THAT(heard.announcements, Contains(testing::AnyOf(AnnouncerType::HoleInOne, AnnouncerType::LevelCompleted)));
    EXPECT_EQ(Stats().DistanceInDay(), feet);
    EXPECT_EQ(ObstacleGenerator::Instance()->CurrentLevelInfo()->Name(), "Level02");
    EXPECT_EQ(Level().CurrentLevelState(), MainMenu);
    EXPECT_TRUE(game.RunUntil([] { return Stats().IsNewLevelShowed(); }));
}

TEST(LevelManager, OpensTheResultOnlyOnceTheBannerHasLeft) {
    TestGame game;
    game.player.StartMatch();
    PlayMatchOut(game);
    const auto overlay = GUIScreenManager::Instance()->ScreenByType<GUIUniversalScreen>(GUIScreenType::Universal);
    bool wasAnnounced = false;
    game.player.WaitUntil("the result", [&] {
        // Remembers a banner seen at any step of the wait. Without it the last check would also
        // pass if no banner had ever come up.
        wasAnnounced = wasAnnounced || overlay->IsAnnouncing();
        return Popups().IsAnyPopupShowing();
    });
    EXPECT_TRUE(wasAnnounced);
    EXPECT_FALSE(overlay->IsAnnouncing());
}

TEST(LevelManager, LosesAfterThreeShotsAndKeepsTheBestDistance) {
    TestGame game({.level = LONG_TRACK});
    const Heard heard;
    LoseMatch(game);
    EXPECT_FALSE(Level().IsLevelReached());
    EXPECT_EQ(Stats().FailedAttemptsCount, 1);
    EXPECT_EQ(Stats().MaxDistanceInCurrentLevel(), Level().Distance());

    LeaveResults(game, heard);
    EXPECT_EQ(Stats().CurrentGenerationLevel(), LONG_TRACK);
    EXPECT_EQ(Level().BeathsPerSession(), 0);
    EXPECT_EQ(Level().Distance(), 0);
}

TEST(LevelManager, RevivesOnceInAMatch) {
    TestGame game({.level = LONG_TRACK, .freeRevives = 2});
    LoseMatch(game);
    game.player.Press(*WaitForPopup(game, GUIPopupType::RevivePopup), "reviveButton");
    ASSERT_EQ(Level().CurrentLevelState(), WaitingAppearCharacters);
    WasteShot(game);
    // Three shots before the revive and one after it make four, so the revive continues the count.
    // One revive is left in stock, yet the next popup is the progress one: the limit is per match.
    EXPECT_EQ(Level().BeathsPerSession(), 4);
    EXPECT_EQ(ProposalManager::Instance()->CountAllowedReviveToday(), 1);
    WaitForPopup(game, GUIPopupType::LevelProgressPopup);
    EXPECT_FALSE(Popups().IsPopupActive(GUIPopupType::RevivePopup));
}

// The revive is asked for while another popup is open, so it is set up only when it comes out of the queue.
TEST(LevelManager, RevivesFromTheDaysStockAfterWaitingForAnotherPopup) {
    TestGame game({.level = LONG_TRACK, .freeRevives = 2});
    LoseMatch(game);
    Popups().ShowPopup(GUIPopupType::NoInternet);
    game.RunFor(3);
    ASSERT_FALSE(Popups().IsPopupActive(GUIPopupType::RevivePopup));
    // A lock held for the waiting revive would keep the back key from closing the popup in front
    // of it.
    EXPECT_FALSE(GUIManager::IsInputLocked());
    game.TapKey(Key::Escape);
    game.player.Press(*WaitForPopup(game, GUIPopupType::RevivePopup), "reviveButton");
    ASSERT_EQ(Level().CurrentLevelState(), WaitingAppearCharacters);
    EXPECT_EQ(ProposalManager::Instance()->CountAllowedReviveToday(), 1);
}

TEST(LevelManager, WaitsForItsResultsWhenAnotherPopupClosesFirst) {
    TestGame game({.level = LONG_TRACK});
    const Heard heard;
    LoseMatch(game);
    Popups().ShowPopup(GUIPopupType::NoInternet);
    game.RunFor(0.5f);
    // Hidden directly while the level still waits to show its results. The closing of a different
    // popup must not be taken for the end of them, which would restart the level.
    Popups().PopupByType(GUIPopupType::NoInternet)->Hide();
    WaitForPopup(game, GUIPopupType::LevelProgressPopup);
    EXPECT_EQ(heard.restarts, 0);
}

TEST(LevelManager, CountsTheDistanceOfAMatchThatEndsInAChest) {
    TestGame game({.level = LONG_TRACK});
    LoseMatch(game);
    WaitForPopup(game, GUIPopupType::LevelProgressPopup);
    const int feet = static_cast<int>(Converter::MetersToFoots(Level().Distance()));
    // Stands in for a chest that was reached. The back key then closes the results, but the level
    // has to stay finished until RestartGame is called, and the distance must still be added to
    // the day.
    GUIGameChestPopup::OnClampedChest.Raise(true);
    game.TapKey(Key::Escape);
    game.RunFor(5);
    EXPECT_EQ(Level().CurrentLevelState(), LevelFinish);

    Level().RestartGame();
    EXPECT_EQ(Stats().DistanceInDay(), feet);
}

TEST(LevelManager, DropsWhatTheOldBuildHadScheduled) {
    TestGame game({.level = LONG_TRACK});
    LoseMatch(game);
    // Restarted before the results had time to open. In the 4 seconds that follow, nothing of the
    // finished match may show a popup or lock the input.
    Level().RestartLevel();
    game.RunFor(4);
    EXPECT_FALSE(Popups().IsPopupActive(GUIPopupType::LevelProgressPopup));
    EXPECT_FALSE(GUIManager::IsInputLocked());

    // A stop that arrives in the menu belongs to no shot and must leave the state alone.
    FlyingCharacter::OnPenguinGoingStop.Raise(false);
    EXPECT_EQ(Level().CurrentLevelState(), MainMenu);
}

TEST(LevelManager, ReportsARecordOnceAndOnlyBeyondTheBuffer) {
    // The penguin passes 3000 in every case. A best of 0 is no record to beat, 1500 is passed but
    // lies within the buffer, and 2500 is reported once.
    for (const auto& [best, records] : {std::pair{0.0f, 0}, {1500.0f, 0}, {2500.0f, 1}}) {
        TestGame game({.level = LONG_TRACK});
        Stats().MaxDistanceInCurrentLevel.Set(best);
        // Built again after the best distance is set, so that the level starts out with it.
        Level().RestartLevel();
        const Heard heard;
        game.player.StartMatch();
        game.player.KickIdeally();
        game.player.WaitUntil("a long way", [] { return Level().Distance() > 3000; });
        EXPECT_EQ(heard.records, records) << best;
    }
}

TEST(LevelManager, HoldsAChangeForTheTutorial) {
    TestGame game({.tutorialsDone = 0});
    const Heard heard;
    game.RunFor(1);
    EXPECT_TRUE(Level().IsLevelStopedByTutorial());
    EXPECT_EQ(Level().CurrentLevelState(), TutorialInit);
    EXPECT_TRUE(game.RunUntil([] { return !Level().IsLevelStopedByTutorial(); }));
    // The first state change is held back until the tutorial lets go, then comes through once and
    // alone.
    EXPECT_THAT(heard.changes, ElementsAre(Pair(TutorialInit, TutorialFirstAppear)));
}

TEST(LevelManager, LeadsThroughBothLessonsToTheMenu) {
    TestGame game({.tutorialsDone = 0, .matches = 0});
    const Heard heard;
    // The lesson's close button is pressed after 12 seconds, when its animation has had time to
    // play.
    const auto closeLesson = [&game] {
        game.RunFor(12);
        const auto screen = GUIScreenManager::Instance()->ScreenByType<GUIGameScreen>(GUIScreenType::Game);
        game.player.Press(*screen->Tutorial(), "closeAnimatedTutorialButton");
    };
    // The first lesson takes two shots, and each has its own screen to close. The second lesson is
    // then played without closing any.
    for (int shot = 0; shot < 2; ++shot) {
        closeLesson();
        game.player.KickIdeally();
        game.player.WaitForStop();
    }
    ASSERT_TRUE(Level().IsLevelReached());
    LeaveResults(game, heard);

    PlayMatchOut(game);
    ASSERT_TRUE(Level().IsLevelReached());
    LeaveResults(game, heard);
    EXPECT_EQ(Level().CurrentLevelState(), MainMenu);
    // Winning the lessons does not move the campaign on, unlike a win on a track, which takes the
    // level from 0 to 1.
    EXPECT_EQ(Stats().CurrentGenerationLevel(), 0);
}

TEST(LevelManager, PausesAMatchAfterTheBackgroundUntilThePopupHides) {
    TestGame game;
    const auto leaveAndReturn = [&game] {
        Application::OnBackgroundChanged.Raise(true);
        Application::OnBackgroundChanged.Raise(false);
        game.RunFor(1);
    };
    game.player.WaitForMenu();
    // In the menu there is no match to pause, so the same round trip has no effect there.
    leaveAndReturn();
    EXPECT_FALSE(GameManager::Instance()->IsGamePaused());

    game.player.StartMatch();
    leaveAndReturn();
    EXPECT_TRUE(GameManager::Instance()->IsGamePaused());
    WaitForPopup(game, GUIPopupType::Pause);
    game.TapKey(Key::Escape);
    EXPECT_TRUE(game.RunUntil([] { return !GameManager::Instance()->IsGamePaused(); }, 5));
}

TEST(LevelManager, AnnouncesANewLandscapeOnItsFirstLevel) {
    for (const auto& [level, isNew] : {std::pair{7, false}, {8, true}, {9, false}}) {
        // Starts one level lower and then moves up, so that the arrival on the tested level
        // happens while Heard is listening. Of the three, only level 8 is the first of a
        // landscape.
        TestGame game({.level = level - 1});
        const Heard heard;
        Stats().SetCurrentGenerationLevel(level);
        Level().RestartLevel();
        EXPECT_EQ(std::ranges::count(heard.announcements, AnnouncerType::NewLocation), isNew ? 1 : 0) << level;
    }
}

} // namespace
