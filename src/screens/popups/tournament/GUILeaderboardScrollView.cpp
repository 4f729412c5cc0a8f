/*
 * Links a leaderboard scroll view with the scheduler and the vibration: it defers the filling of
 * the board and turns changes of position into vibration.
 */
#include "screens/popups/tournament/GUILeaderboardScrollView.h"

#include "core/scheduling/Scheduler.h"
#include "core/vibration/VibrationManager.h"
#include "engine/scene/SceneObject.h"
#include "platform/device/NxVibrationManager.h"
#include "screens/popups/tournament/LeaderboardScrollView.h"

using namespace engine;

void GUILeaderboardScrollView::Describe(Fields<GUILeaderboardScrollView>& fields) {
    using Self = GUILeaderboardScrollView;
    fields.Add("leaderboardScrollView", &Self::leaderboardScrollView).Required();
    fields.Add("startReachedLeagueDelay", &Self::startReachedLeagueDelay);
    fields.Add("positionChangeVibrationType", &Self::positionChangeVibrationType);
}

void GUILeaderboardScrollView::OnEnable() {
    Listen(leaderboardScrollView->OnRecordPositionChange, [this] {
        // The setting is read at each change of position, so switching vibration off takes effect
        // without enabling this component again.
        if (VibrationManager::Instance()->IsVibrationAvailable())
            NxVibrationManager::PlayVibration(positionChangeVibrationType);
    });
}

void GUILeaderboardScrollView::CreateLeaderboardView(float prevScore, float newScore) {
    // The scores are captured by value, since the call runs from the scheduler after this method
    // has returned.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [=, this] { leaderboardScrollView->CreateLeaderboard(prevScore, newScore); }, 0);
}

Routine GUILeaderboardScrollView::ReceivedAwardsRoutine() {
    // The event is static, so its listeners are told whichever instance ran the routine.
    co_await Wait::Seconds(startReachedLeagueDelay);
    OnScrollFinished.Raise();
}
