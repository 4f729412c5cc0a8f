/*
 * Registers the daily tournament's popups, leaderboard views and player cells in one call.
 */
#include "app/classes/Classes.h"

#include "engine/data/Fields.h"
#include "screens/popups/tournament/GUIDailyTournamentPopup.h"
#include "screens/popups/tournament/GUIDailyTournamentRewardPopup.h"
#include "screens/popups/tournament/GUILeaderboardScrollView.h"
#include "screens/popups/tournament/GUIPlayerGameCenterCell.h"
#include "screens/popups/tournament/LeaderboardScrollView.h"

void RegisterTournamentClasses() {
    // GUILeaderboardScrollView and LeaderboardScrollView are two types, each with its own header.
    // GUIUserGameCenterCell has none of its own name here.
    engine::RegisterClasses<GUIDailyTournamentPopup, GUIDailyTournamentRewardPopup, GUILeaderboardScrollView,
                            GUIPlayerGameCenterCell, LeaderboardScrollView, GUIUserGameCenterCell>();
}
