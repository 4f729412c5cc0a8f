/*
 * Checks the popup of the daily tournament: the climb of the player's row, dragging, the panels
 * shown when there is no board, and the prize. Cup starts a game with the popup already open and
 * keeps the tournament's manager at hand. The distance is changed while the popup is closed, and
 * the next opening plays the climb to the new place, so the seconds given to Open decide in which
 * phase a test looks at it.
 */
#include "autoplay/Bot.h"
#include "engine/host/Screen.h"
#include "progression/stats/StatsManager.h"
#include "progression/tournament/DailyTournamentManager.h"
#include "screens/popups/tournament/GUIPlayerGameCenterCell.h"
#include "screens/popups/tournament/LeaderboardScrollView.h"
#include "support/game/TestGame.h"
#include "ui/popups/GUIPopup.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Cup : TestGame {
    Cup() {
        player.WaitForMenu();
        RunFor(1);
        Open();
    }

    void Open(float seconds = 1) {
        player.Press(*GUIScreenManager::Instance()->ScreenByType(GUIScreenType::Menu), "tournamentButton");
        RunFor(seconds);
    }

    // Checks that the board has really gone, since a new opening proves something only if it
    // starts from a closed popup.
    void Close() {
        TapKey(Key::Escape);
        RunFor(1);
        EXPECT_FALSE(Popup());
    }

    void ReopenAt(int feet, float seconds) {
        Close();
        StatsManager::GameStats().DailyTournamentDistance.Set(feet);
        Open(seconds);
    }

    void SkipToPause() {
        // Goes a minute past the end of the current tournament, so the result does not hang on the
        // last second.
        devices.clock.Advance(TimeSpan::FromSeconds(tournament->CurrentTournamentRemainingTime() + 60));
    }

    static Ref<GUIPopup> Popup(GUIPopupType type = GUIPopupType::DailyTournamentPopup) {
        return GUIPopupManager::Instance()->PopupByType(type);
    }
    static LeaderboardScrollView& Board() {
        return *Popup()->GetTransform()->GetComponentsInChildren<LeaderboardScrollView>().at(0);
    }
    static bool Shows(const std::string& panel) {
        // Reads the panel's own active flag, whatever the state of its parents.
        return Popup()->GetTransform()->Find("Panel/" + panel)->Owner()->IsActiveSelf();
    }

    // Every row is in its place with that place's prize, and the player's own is in sight.
    void ExpectSettledBoard(int feet) {
        // Ranks count from 0 and prizes from 1. Rows stand 120 apart, so the sixth, at i = 5, must
        // lie 600 below the first.
        const auto& rows = Board().CellsList();
        ASSERT_EQ(rows.size(), 100u);
        const float top = rows[0]->GetTransform()->Position().y;
        for (int i = 0; i < 100; ++i) {
            SCOPED_TRACE(i);
            const Ref<Transform> row = rows[i]->GetTransform();
            ASSERT_EQ(rows[i]->Rank(), i);
            ASSERT_EQ(rows[i]->Reward(), tournament->GetRewardByPosition(i + 1));
            ASSERT_NEAR(row->Position().y, top - 120 * i, 0.1);
            // The first row has none above it and is compared with itself.
            ASSERT_LE(rows[i]->Score(), rows[std::max(i - 1, 0)]->Score());
            ASSERT_EQ(row->Find("Body")->LocalScale().x, 1);
            // The player's row is known by its score, so the distance must be one that no rival
            // has. The face must be there and nowhere else.
            const bool isPlayer = rows[i]->Score() == feet;
            ASSERT_EQ(static_cast<bool>(row->Find("Body/Who/Face")), isPlayer);
            ASSERT_TRUE(!isPlayer || std::abs(row->Position().y - Board().TouchYCenter()) < Board().TouchHeight() / 2);
        }
    }

    // Set up after the TestGame base and before the constructor's body, so the manager is asked
    // for when the game exists.
    Ref<DailyTournamentManager> tournament = DailyTournamentManager::Instance();
};

TEST(TournamentPopup, RegistersAtTheFirstPressAndFollowsThePlayerUpAndDown) {
    Cup cup;
    cup.ExpectSettledBoard(0);
    // From the last row, from the middle, to the top, unmoved, and in a new tournament.
    for (const int feet : {1001, 6001, 30001, 30001, 501}) {
        SCOPED_TRACE(feet);
        // Seven seconds leave time for the whole climb, as the settled board is checked right
        // after.
        cup.ReopenAt(feet, 7);
        cup.ExpectSettledBoard(feet);
    }
    cup.player.Press(*cup.Popup(), "closeButton");
    cup.RunFor(1);
    EXPECT_FALSE(cup.Popup());
}

TEST(TournamentPopup, CannotBeDraggedUntilTheClimbIsOver) {
    Cup cup;
    cup.ReopenAt(6001, 1.2f);
    // Makes sure that 1.2 s falls within the climb; otherwise the first drag would prove nothing.
    ASSERT_EQ(cup.Board().State(), LeaderboardScrollView::ScrollState::Replace);
    const auto drag = [&] {
        // Moves 600 upwards. The first drag must leave the board as it was, while the same one
        // after the climb must scroll it by more than 500.
        cup.Drag(Screen::Size() / 2 + Vector2(300, -300), Screen::Size() / 2 + Vector2(300, 300));
        cup.RunFor(6);
    };
    drag();
    cup.ExpectSettledBoard(6001);
    const float offset = cup.Board().ContentOffsetValue();
    drag();
    EXPECT_GT(cup.Board().ContentOffsetValue(), offset + 500);
}

TEST(TournamentPopup, ClosingInAnyPhaseOfTheClimbLeavesTheRowsFitForNextTime) {
    Cup cup;
    int feet = 1001;
    for (const float seconds : {0.1f, 0.5f, 0.9f, 1.4f}) {
        // Stops the climb to a new place part of the way, then opens again at the same distance.
        // With no new climb due, the rows must be in order after one second.
        cup.ReopenAt(feet += 1000, seconds);
        cup.ReopenAt(feet, 1);
        cup.ExpectSettledBoard(feet);
    }
}

TEST(TournamentPopup, ExplainsWhyThereIsNoBoard) {
    Cup cup;
    cup.Close();
    CustomPlayerPrefs::SetString("daily_tournament_leaderboard", "");
    cup.Open();
    EXPECT_TRUE(cup.Shows("Closed") && !cup.Shows("Board") && !cup.Shows("Pause"));
    cup.SkipToPause();
    // The popup stays open, and one frame must be enough to change the panel.
    cup.Tick();
    EXPECT_TRUE(cup.Shows("Pause") && !cup.Shows("Closed"));
    cup.Close();
}

TEST(TournamentPopup, OffersThePrizeUntilItIsClaimed) {
    Cup cup;
    cup.Close();
    StatsManager::GameStats().DailyTournamentDistance.Set(30'000);
    cup.tournament->SaveDailyTournamentDistance();
    cup.RunFor(1);
    cup.SkipToPause();
    const auto offer = [&] {
        // Has the manager look at the tournament again and gives a popup time to come. The result
        // is null when there is no prize to offer.
        cup.tournament->UpdateTournamentConfig();
        cup.RunFor(2);
        return cup.Popup(GUIPopupType::DailyTournamentRewardPopup);
    };
    ASSERT_TRUE(offer());
    // Leaving the prize unclaimed pays nothing, and the offer must come back when asked for again.
    cup.Close();
    EXPECT_EQ(StatsManager::CommonStats().Coins(), 0);

    const Ref<GUIPopup> again = offer();
    ASSERT_TRUE(again);
    cup.player.Press(*again, "claimButton");
    cup.RunFor(1);
    EXPECT_EQ(StatsManager::CommonStats().Coins(), 10'000);
    EXPECT_FALSE(offer());
}

// A bot that wants to get on with the game must not take the board for a way out: tapping it only scrolls.
TEST(TournamentPopup, IsLeftByABotOnTheWayToAKick) {
    Cup cup;
    autoplay::Bot bot([&cup] { cup.Tick(); }, {}, 1);
    EXPECT_NO_THROW(bot.PlayUntil(autoplay::Bot::IsInMenu));
    EXPECT_FALSE(Cup::Popup());
}

} // namespace
