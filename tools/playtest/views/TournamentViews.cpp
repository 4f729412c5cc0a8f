/*
 * Builds views of the daily tournament, reached from the menu. Each view launches from a save,
 * waits for the menu, runs one more second and hands the stage to its own action. The actions
 * combine three steps: joining with a distance, moving the clock past the end, and pressing the
 * tournament button.
 */
#include "autoplay/Player.h"
#include "autoplay/SavedGame.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"
#include "progression/stats/StatsManager.h"
#include "progression/tournament/DailyTournamentManager.h"
#include "ui/screens/GUIScreenManager.h"

using namespace engine;

namespace playtest {
namespace {

// Enters first, then sets the distance and saves it, since the save takes no argument and the
// value has to be in the stats by then. The stage runs for a second after each step.
void Join(Stage& stage, int feet) {
    DailyTournamentManager::Instance()->EnterTournament();
    stage.RunFor(1);
    StatsManager::GameStats().DailyTournamentDistance.Set(feet);
    DailyTournamentManager::Instance()->SaveDailyTournamentDistance();
    stage.RunFor(1);
}

// Moves the stage's clock a minute beyond the remaining time, so with 600 seconds left it advances
// 660.
void SkipToPause(Stage& stage) {
    const float remaining = DailyTournamentManager::Instance()->CurrentTournamentRemainingTime();
    stage.Devices().clock.Advance(TimeSpan::FromSeconds(remaining + 60));
}

// Needs the menu to be up, as it presses a button there. The seconds pick the moment: the same
// popup is seen after 2 or after 8.
void Open(Stage& stage, float seconds) {
    autoplay::Player player([&stage] { stage.Tick(); });
    player.Press(*GUIScreenManager::Instance()->ScreenByType(GUIScreenType::Menu), "tournamentButton");
    player.Wait(seconds);
}

const autoplay::SavedGame PLAYER{.level = 2, .upgradeLevel = 4, .coins = 1250};

// The action is a plain function pointer, so the lambdas passed here cannot capture.
View Tournament(const std::string& name, void (*act)(Stage&), autoplay::SavedGame saved = PLAYER) {
    return {"DailyTournament" + name, [act, saved = std::move(saved)](Stage& stage) {
                saved.Store();
                stage.Launch();
                autoplay::Player([&stage] { stage.Tick(); }).WaitForMenu();
                stage.RunFor(1);
                act(stage);
            }};
}

} // namespace

std::vector<View> TournamentViews() {
    return {Tournament("Popup",
                       [](Stage& stage) {
                           Join(stage, 22'000);
                           Open(stage, 8);
                       }),
            Tournament("PopupClimb",
                       [](Stage& stage) {
                           Join(stage, 6'000);
                           Open(stage, 2);
                       }),
            Tournament("PopupPause",
                       [](Stage& stage) {
                           SkipToPause(stage);
                           Open(stage, 2);
                       }),
            Tournament("PopupClosed", [](Stage& stage) { Open(stage, 2); },
                       {.level = 2, .upgradeLevel = 4, .matches = 0, .coins = 1250}),
            // The longest name and the most coins that the board and the counter have to hold.
            Tournament(
                "PopupLongName",
                [](Stage& stage) {
                    Join(stage, 22'000);
                    Open(stage, 8);
                },
                {.level = 2, .upgradeLevel = 4, .coins = 999'999'936.0f, .nickname = "MaximilianWaddlesworthTheGreat"}),
            Tournament("RewardPopup", [](Stage& stage) {
                // Joining comes before the skip, so the result is already saved when the time runs
                // out. This view does not press the button: it updates the config and waits.
                Join(stage, 22'000);
                SkipToPause(stage);
                DailyTournamentManager::Instance()->UpdateTournamentConfig();
                stage.RunFor(3);
            })};
}

} // namespace playtest
