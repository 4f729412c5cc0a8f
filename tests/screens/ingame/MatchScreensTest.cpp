/*
 * Plays matches and checks what is shown over them: the shot bar, the mission banner, the tutorial
 * lessons and the popups for pause, revival, results, offline earnings and the chest. Match
 * carries most tests: its constructor starts the play, Fluff and Lose use up shots, Await takes a
 * popup the game raises and Open raises one itself. Results are read from the game's managers or
 * collected by handlers added to its static events. Many tests send a second touch or key after
 * the first, to show that an answer is given or paid once.
 */
#include "core/Converter.h"
#include "core/audio/SoundManager.h"
#include "core/shell/GameManager.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "level/LevelManager.h"
#include "progression/missions/MissionsManager.h"
#include "progression/rewards/EggManager.h"
#include "progression/stats/StatsManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "screens/ingame/AbilityBarProgress.h"
#include "screens/ingame/GUIGameChestPopup.h"
#include "screens/ingame/GUIGameScreen.h"
#include "screens/ingame/GUILevelProgressPopup.h"
#include "screens/ingame/GUIRevivePopup.h"
#include "screens/ingame/GUITutorialSubScreen.h"
#include "support/game/TestGame.h"
#include "ui/GUIManager.h"
#include "ui/overlay/GUIUniversalScreen.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/sprites/spxSlicedSprite.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using Lesson = GUITutorialSubScreen::AnimatedTutorialType;

// A match in which the bear has just taken aim.
struct Match : TestGame {
    explicit Match(const autoplay::SavedGame& saved = {}) : TestGame(saved) {
        player.StartMatch();
        RunFor(1);
    }

    static Ref<GUIGameScreen> Hud() {
        return GUIScreenManager::Instance()->ScreenByType<GUIGameScreen>(GUIScreenType::Game);
    }
    static int ShotsShown() { return Hud()->GetComponentInChildren<AbilityBarProgress>(true)->FillCount(); }
    static LevelState State() { return LevelManager::Instance()->CurrentLevelState(); }
    static bool IsOpen(GUIPopupType type) { return GUIPopupManager::Instance()->IsPopupActive(type); }
    static float Coins() { return StatsManager::CommonStats().Coins(); }

    // Until it takes touches.
    template <class Popup = GUIPopup>
    Ref<Popup> Await(GUIPopupType type) {
        player.WaitUntil(EnumName(type), [type] { return IsOpen(type); });
        // A popup is active before it can be touched; this covers the rest of its entrance.
        RunFor(1.2f);
        return GUIPopupManager::Instance()->PopupByType<Popup>(type);
    }

    template <class Popup = GUIPopup>
    Ref<Popup> Open(GUIPopupType type) {
        GUIPopupManager::Instance()->ShowPopup(type);
        return Await<Popup>(type);
    }

    // Spends one shot on a high, weak kick. It ends in WaitingKickInGame while shots are left and
    // in LevelFinish after the last one, so the caller has to look at the state to know which.
    void Fluff() {
        player.WaitForAim();
        player.Kick({.elevation = 75, .force = 0.4f});
        player.WaitUntil("the next shot or the finish",
                         [] { return State() == LevelState::WaitingKickInGame || State() == LevelState::LevelFinish; });
    }

    // Looks at the state before each shot, so it also works when some shots are gone and does
    // nothing in a finished match. It returns at the finish, before the results are up.
    void Lose() {
        while (State() != LevelState::LevelFinish)
            Fluff();
    }
};

// How often the main button has told the bear and the menu of a touch.
struct MainButtonReports {
    // The handler holds the address of this object, so the object must stay where it was built: a
    // copy would not be counted into.
    MainButtonReports() {
        GUIUniversalScreen::OnMainButtonInteract.Add([this](auto, const SharedTouch&, GUIScreenType) { ++count; });
    }
    int count = 0;
};

// Pressed there, pulled right and a little down, and let go.
void DragAcross(TestWorld& game, Vector2 from) {
    game.Press(from);
    // Both moves are measured from the first point, not from each other, so the drag ends 140 to
    // the right and 35 down. Down is negative because y grows upwards.
    game.Move(from + Vector2{60, -15});
    game.Move(from + Vector2{140, -35});
    game.Release(from + Vector2{140, -35});
}

TEST(GameScreen, CountsTheShotsDownAndGivesARevivedOneBack) {
    Match match({.level = 12, .freeRevives = 1});
    // Taken from the manager, so the test holds for whatever number of shots the level gives.
    const int shots = LevelManager::Instance()->ShotAttemptsInSession();
    EXPECT_EQ(Match::ShotsShown(), shots);
    match.Fluff();
    EXPECT_EQ(Match::ShotsShown(), shots - 1);
    match.Lose();
    EXPECT_EQ(Match::ShotsShown(), 0);

    // The state is already LevelFinish but no popup is up; a pause in this gap would get in the
    // way of the results.
    match.TapKey(Key::Escape);
    EXPECT_FALSE(Match::IsOpen(GUIPopupType::Pause)) << "between the finish and its results";

    match.player.Press(*match.Await(GUIPopupType::RevivePopup), "reviveButton");
    match.player.WaitForAim();
    // The revival gives one shot back, not the full number.
    EXPECT_EQ(Match::ShotsShown(), 1);
}

TEST(GameScreen, ShowsTheMissionBannerOnlyForAReachedMission) {
    Match match({.level = 6, .matches = 21}); // missions begin after some matches
    const Ref<spxSlicedSprite> card = Match::Hud()
                                          ->GetTransform()
                                          ->Find("Top/Center/Mission")
                                          ->Owner()
                                          ->GetComponentInChildren<spxSlicedSprite>(true);
    ASSERT_TRUE(card);
    // In GUI units across; hidden, it is nowhere to be seen, although its place lies on the screen.
    const auto seenWidth = [&] {
        // An inactive card counts as width 0. A visible one is measured in the world, so any
        // scaling by its parents is included.
        return card->Owner()->IsActiveInHierarchy() ? card->CachedRenderer()->WorldBounds().size.x : 0.0f;
    };
    EXPECT_LT(seenWidth(), 1) << "as a match begins";
    match.Fluff();
    EXPECT_LT(seenWidth(), 1) << "after a shot";

    // Raises the event itself instead of playing until a mission is reached; the banner has only
    // the event to go by.
    MissionsManager::OnMissionReached.Raise(MissionsManager::Instance()->CurrentMissions().at(0));
    match.RunFor(0.8f);
    // The limits lie far apart, so a card caught half open passes neither: it must be wide after
    // 0.8 s and gone after 4.8 s.
    EXPECT_GT(seenWidth(), 300);
    match.RunFor(4);
    EXPECT_LT(seenWidth(), 1) << "once it has been read";
}

TEST(PausePopup, HoldsTheGameUntilTheBackKeyOrTheMenu) {
    Match match;
    match.TapKey(Key::Escape);
    // The button has to work while the game is paused, and it leaves the popup open for the key
    // press below.
    match.player.Press(*match.Await(GUIPopupType::Pause), "musicButton");
    EXPECT_TRUE(GameManager::Instance()->IsGamePaused());
    EXPECT_FALSE(SoundManager::Instance()->IsMusicEnabled());
    match.TapKey(Key::Escape);
    match.RunFor(1);
    EXPECT_FALSE(GameManager::Instance()->IsGamePaused());
    EXPECT_FALSE(Match::IsOpen(GUIPopupType::Pause));

    match.TapKey(Key::Escape);
    match.player.Press(*match.Await(GUIPopupType::Pause), "menuButton");
    match.player.WaitForMenu();
    // Leaving for the menu must lift the pause as well, not only closing the popup with the key.
    EXPECT_FALSE(GameManager::Instance()->IsGamePaused());
}

// An egg picked up on the way queues the home for the end of the match. Leaving the match drops it: it would come up
// over the match, still paused, or over the next one.
TEST(PausePopup, LeavesForTheMenuEvenWithAnEggPickedUp) {
    Match match;
    EggManager::Instance()->OpenEgg();
    match.TapKey(Key::Escape);
    match.player.Press(*match.Await(GUIPopupType::Pause), "menuButton");
    match.player.WaitForMenu();
    EXPECT_FALSE(GameManager::Instance()->IsGamePaused());
    match.player.StartMatch();
    match.player.WaitForAim();
    EXPECT_EQ(GUIScreenManager::Instance()->CurrentScreenType(), GUIScreenType::Game);
}

// As a call that was already due when the game paused can: the end of a collision, just before leaving the game.
TEST(PausePopup, GivesWayToTheResultsOfAMatchThatEndsBehindIt) {
    Match match;
    match.TapKey(Key::Escape);
    match.Await(GUIPopupType::Pause);
    LevelManager::Instance()->SetCurrentLevelState(LevelState::LevelFinish);
    // Both must come without a touch from the player: a popup gone with the input still locked
    // would leave him stuck just the same.
    EXPECT_TRUE(match.RunUntil([] { return !Match::IsOpen(GUIPopupType::Pause) && !GUIManager::IsInputLocked(); }, 5));
    EXPECT_FALSE(GameManager::Instance()->IsGamePaused());
}

TEST(RevivePopup, AnswersOnce) {
    // The second touch comes while the first is being answered: the video plays, or the popup hides.
    const struct {
        const char* button;
        const char* then;
        bool isTaken;
    } cases[] = {{nullptr, nullptr, false},
                 {"closeButton", "reviveButton", false},
                 {"reviveButton", "closeButton", true},
                 {"reviveButton", "back", true}};
    for (const auto& c : cases) {
        std::vector<bool> answers;
        Match match;
        GUIRevivePopup::OnReviveResult.Add([&](bool isRevive, bool) { answers.push_back(isRevive); });
        const auto popup = match.Open<GUIRevivePopup>(GUIPopupType::RevivePopup);
        popup->Init(false);
        if (c.button)
            match.player.Press(*popup, c.button);
        match.RunFor(0.1f);
        if (c.then && std::string_view(c.then) == "back")
            match.TapKey(Key::Escape);
        else if (c.then && popup)
            match.player.TryPress(*popup, c.then);
        // Long enough for an untouched popup to give up by itself. That is the first case: no
        // button, one answer of false, and the popup gone.
        match.RunFor(8);
        // Comparing the whole list checks the number of answers along with their value: {true,
        // false} would fail against {true}.
        EXPECT_EQ(answers, std::vector{c.isTaken}) << c.button << " then " << c.then;
        // A Ref to a destroyed object counts as false, so the popup must be gone and not merely
        // hidden.
        EXPECT_FALSE(popup);
    }
}

TEST(LevelProgressPopup, PaysOnceForTheFeetFlown) {
    // The case without a button leaves by the back key and must still be paid the plain sum.
    const struct {
        const char* button;
        int multiplier;
    } cases[] = {{"Panel/Plain/ClaimButton", 1}, {"Panel/Double/DoubleButton", 2}, {nullptr, 1}};
    for (const auto& c : cases) {
        Match match({.level = 12});
        match.Lose();
        const auto popup = match.Await(GUIPopupType::LevelProgressPopup);
        const Ref<LevelManager> level = LevelManager::Instance();
        // The sum is in feet: 20 m are about 65.6 feet, so a multiplier of 2 would make about 131
        // coins.
        const float earned = Converter::MetersToFoots(level->Distance()) * level->CurrentScoreMultiplierForLevel();
        // Keeps the sum well above the tolerance of 1 used below; otherwise paying nothing could
        // pass.
        ASSERT_GT(earned, 5);
        const float before = Match::Coins();
        if (c.button)
            match.Tap(*popup->GetTransform()->Find(c.button)->Owner());
        // After a button these presses are surplus and must not pay again; without one they are
        // what closes the popup.
        match.TapKey(Key::Escape);
        match.TapKey(Key::Escape);
        match.player.WaitForMenu();
        // The gain is divided by the multiplier before it is compared: with 65 earned, a double
        // claim brings 130 and gives 65 again.
        EXPECT_NEAR((Match::Coins() - before) / static_cast<float>(c.multiplier), earned, 1);
    }
}

TEST(LevelProgressPopup, TakesTouchesOnceItsEntranceIsOverEvenWhenItsShowIsSlower) {
    Match match({.level = 12});
    match.Lose();
    // The entrance keeps the game's time and the show the real one, so in a fast game the entrance ends first.
    Time::SetTimeScale(10);
    match.Await(GUIPopupType::LevelProgressPopup);
    EXPECT_FALSE(GUIManager::IsInputLocked());
}

TEST(OfflinePopup, PaysMoreForALongerAbsenceAndNothingWhenClosed) {
    Match match({.upgradeLevel = 10, .matches = 21});
    // Reports a return to the game after a made-up absence, so no time has to pass, and waits for
    // the popup that answers it.
    const auto comeBackAfter = [&](double seconds) {
        GameManager::OnGameSuspend.Raise(false, TimeSpan::FromSeconds(seconds));
        return match.Await<GUIMoneyOfflinePopup>(GUIPopupType::MoneyOffline);
    };
    const Ref<ProposalManager> offers = ProposalManager::Instance();
    // One second above the shortest absence that counts, to get a sum near the lower end.
    const int least = comeBackAfter(offers->MinDelayForOfflinePopup() + 1)->Coins();
    match.TapKey(Key::Escape);
    match.RunFor(1);
    EXPECT_EQ(Match::Coins(), 0);

    const auto popup = comeBackAfter(offers->MaxDelayForOfflinePopup());
    const int most = popup->Coins();
    EXPECT_GT(most, least);
    match.Tap(*popup->GetTransform()->Find("Panel/Rows/Buttons/Claim/ClaimButton")->Owner());
    // This button pays double: a popup showing 50 would pay 100. The exact total also shows that
    // the first popup, closed by the key, paid nothing.
    EXPECT_EQ(Match::Coins(), 2 * most);
}

TEST(ChestPopup, IsBoughtOnlyAtItsPriceAndOpensTheRoulette) {
    std::vector<bool> answers;
    Match match({.level = 12});
    GUIGameChestPopup::OnClampedChest.Add([&](bool isTaken) { answers.push_back(isTaken); });
    // Caught in flight, it is offered after the result.
    StatsManager::GameStats().SetIsGameChestGot(true);
    match.Lose();
    // The chest waits behind the results, so these have to be claimed first.
    match.player.Press(*match.Await(GUIPopupType::LevelProgressPopup), "claimButtonList");

    match.Await(GUIPopupType::GameChest);
    // The back key turns the offer down: the caught chest is used up and the answer is false.
    match.TapKey(Key::Escape);
    match.RunFor(1);
    EXPECT_FALSE(StatsManager::GameStats().IsGameChestGot());
    EXPECT_EQ(answers, std::vector{false});
    match.player.WaitForMenu();
    // The results have just paid coins. The purse is emptied so that the next press meets a price
    // it can't pay.
    StatsManager::CommonStats().DecreaseCoins(Match::Coins());

    // The chest was used up above, so the popup has to be raised by hand.
    const auto popup = match.Open(GUIPopupType::GameChest);
    match.player.Press(*popup, "claimCoinsButton");
    // Still the one answer from before: a press without the money neither buys nor refuses.
    EXPECT_EQ(answers, std::vector{false});
    StatsManager::CommonStats().AddCoins(static_cast<float>(ProposalManager::Instance()->CoinsPriceForGameChest()));
    match.player.Press(*popup, "claimCoinsButton");
    // The purchase is made, so the key must not add a refusal to the answers or change the
    // balance.
    match.TapKey(Key::Escape);
    EXPECT_EQ(Match::Coins(), 0);
    EXPECT_EQ(answers, (std::vector{false, true}));
    EXPECT_TRUE(match.RunUntil([] {
        return GUIScreenManager::Instance()->CurrentScreenType() == GUIScreenType::Roulette &&
               !GUIManager::IsInputLocked();
    }));
}

TEST(TutorialOverlay, OpensAWaitingLessonWhenTheFirstIsClosed) {
    std::vector<Lesson> passed;
    Match match;
    GUITutorialSubScreen::OnAnimatedTutorialPassed.Add([&](Lesson lesson) { passed.push_back(lesson); });
    const Ref<GUITutorialSubScreen> tutorial = Match::Hud()->Tutorial();
    tutorial->ShowAnimatedTutorial(Lesson::ComeInHole);
    // Asked for while the first lesson is still open, so it has to wait and must neither replace
    // that one nor get lost.
    tutorial->ShowAnimatedTutorial(Lesson::BitForceChoose);
    for (int i = 0; i < 2; ++i) {
        // The second time round this is checked right after the first lesson was closed: the
        // waiting one must have taken its place without a gap.
        EXPECT_TRUE(tutorial->IsShowedPopup());
        match.RunFor(2.5f);
        match.player.Press(*tutorial, "closeAnimatedTutorialButton");
    }
    EXPECT_FALSE(tutorial->IsShowedPopup());
    EXPECT_EQ(passed, (std::vector{Lesson::ComeInHole, Lesson::BitForceChoose}));
}

// Whatever stands over the match takes the touches that land on it, on its backdrop or on its panel: the bear does
// not hear of them.
TEST(GameScreen, LetsNoTouchThroughAPopup) {
    for (const GUIPopupType type : {GUIPopupType::Pause, GUIPopupType::GameChest, GUIPopupType::RevivePopup}) {
        Match match;
        const MainButtonReports reports;
        match.Open(type);
        // Shares of the screen's size: on a screen of 1000 by 2000, the first point is (80, 1000),
        // near the left edge, and the second is (500, 1600).
        for (const Vector2 share : {Vector2{0.08f, 0.5f}, Vector2{0.5f, 0.8f}}) {
            // The first drag must not have closed the popup, or the second would land on the bare
            // match.
            ASSERT_TRUE(Match::IsOpen(type)) << EnumName(type);
            DragAcross(match, Screen::Size() * share);
        }
        EXPECT_EQ(reports.count, 0) << EnumName(type);
    }
}

TEST(TutorialOverlay, KeepsTouchesOnALessonFromTheGame) {
    TestGame game({.tutorialsDone = 0, .matches = 0});
    const Ref<LevelManager> level = LevelManager::Instance();
    const Ref<TutorialManager> tutorial = TutorialManager::Instance();
    MainButtonReports reports;
    // Starts the count afresh, so touches from earlier steps don't matter, and reads it only after
    // the wait, so a late report is included.
    const auto dragOnPicture = [&] {
        const Ref<Transform> picture = tutorial->TutorialScreen()->GetTransform()->Find("Popup/Panel/Lesson");
        reports.count = 0;
        DragAcross(game, GUIManager::WorldToScreenPoint(picture->Position()).XY());
        game.RunFor(4); // longer than the hint of the aim waits after a touch that did not swing
        return reports.count;
    };
    const auto closeLesson = [&] { game.player.Press(*tutorial->TutorialScreen(), "closeAnimatedTutorialButton"); };
    ASSERT_TRUE(game.RunUntil([&] { return level->CurrentLevelState() == LevelState::TutorialFirstAppear; }));
    game.RunFor(12);
    EXPECT_EQ(dragOnPicture(), 0);
    closeLesson();
    game.player.WaitForAim();
    const Vector2 playfield = Screen::Size() * Vector2{0.5f, 0.62f};
    EXPECT_TRUE(level->IsNeedShowMiniHelp()) << "the hint of the first shot";
    game.Press(playfield);
    // The press alone is enough to take the hint away; it need not become a swing.
    EXPECT_FALSE(level->IsNeedShowMiniHelp()) << "it leaves the dots to the player's aim";
    game.Release(playfield);

    // A touch that begins as the bear comes back and ends on the lesson that has come up meanwhile.
    game.player.KickIdeally();
    const auto overlay = GUIScreenManager::Instance()->ScreenByType<GUIUniversalScreen>(GUIScreenType::Universal);
    // The touch has to begin before the lesson appears, so this waits for the overlay to begin
    // holding on to touches.
    ASSERT_TRUE(game.RunUntil([&] { return overlay->CautchProlongedTouchesFromMainButton(); }, 60));
    game.Press(playfield);
    ASSERT_TRUE(game.RunUntil([&] { return tutorial->TutorialScreen()->IsShowedPopup(); }, 10));
    game.Release(playfield);
    game.RunFor(4);
    // The release and the 4 s after it must not bring the hint up under the lesson; it returns
    // only when the lesson is closed.
    EXPECT_FALSE(level->IsNeedShowMiniHelp()) << "a touch from before the lesson";
    EXPECT_EQ(dragOnPicture(), 0);
    EXPECT_FALSE(level->IsNeedShowMiniHelp());
    closeLesson();
    EXPECT_TRUE(level->IsNeedShowMiniHelp());
}

} // namespace

// A popup that pauses the game over the wait for a match's results, as the offline earnings can after a return from the
// background: it still takes its touches, and the results follow once the game goes on.
TEST(OfflinePopup, TakesTouchesWhileItPausesTheWaitForTheResults) {
    Match match({.upgradeLevel = 10, .matches = 21});
    // Stops at the finish, so the pause set next falls into the wait for the results.
    match.Lose();
    const Ref<GameManager> shell = GameManager::Instance();
    shell->PauseGame(true, shell);
    GameManager::OnGameSuspend.Raise(false,
                                     TimeSpan::FromSeconds(ProposalManager::Instance()->MaxDelayForOfflinePopup()));
    match.Await(GUIPopupType::MoneyOffline);
    EXPECT_FALSE(GUIManager::IsInputLocked());
    match.TapKey(Key::Escape);
    EXPECT_TRUE(match.RunUntil([] { return !Match::IsOpen(GUIPopupType::MoneyOffline); }, 3));
    // This pause was set by the test, and closing the popup does not stand for lifting it. The
    // results are expected only from here on.
    shell->PauseGame(false, shell);
    EXPECT_TRUE(match.RunUntil([] { return Match::IsOpen(GUIPopupType::LevelProgressPopup); }, 10));
}
