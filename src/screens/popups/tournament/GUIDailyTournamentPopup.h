#pragma once

#include "progression/tournament/DailyTournamentRecords.h"
#include "ui/controls/GUITimer.h"
#include "ui/popups/GUIPopup.h"

class GUILayoutCell;
class GUIPlayerGameCenterCell;
class LeaderboardScrollView;
class ParticleSystemHandler;
class spxTextMesh;

// The tournament's board, on which the player climbs by what they have flown since they last looked. Without a board
// it counts down to the next tournament, or says that there is none.
class GUIDailyTournamentPopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIDailyTournamentPopup>& fields);

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    using Users = std::vector<DailyTournamentScoreInfo>;
    using Cells = std::vector<engine::Ref<GUIPlayerGameCenterCell>>;

    void CheckTournamentAvalability(bool hasBoard);
    void SwitchTimerLayout();
    // The player's room, made up with invented rivals, best first. Empty unless the player is on a running board.
    Users FillUsers() const;
    void Initialize(Users users);
    void Climb(int previousIndex);
    Cells InitializeScroll(const Users& users, int playerIndex);
    void DeinitializeScroll(Cells& cells);
    void TournamentTimer_OnTimerChanged(int timeInSeconds);

    engine::Ref<LeaderboardScrollView> scrollView;
    engine::Ref<spxUIItem> scrollButton;
    engine::Ref<GUILayoutCell> viewScrollCell;
    engine::Ref<GUILayoutCell> contentCell; // as large as one row
    engine::Ref<engine::Transform> rootScrollCellTransform;
    engine::Ref<GUIPlayerGameCenterCell> playerCellTemplate;
    engine::Ref<GUIPlayerGameCenterCell> userCellTemplate; // everyone else
    engine::Ref<engine::Transform> cupEffectTransform;
    engine::Ref<spxTextMesh> timerLabel;
    engine::Ref<spxTextMesh> waitTimerLabel;
    engine::Ref<engine::SceneObject> timerRoot;
    engine::Ref<engine::SceneObject> overTimerTextRoot;
    engine::Ref<engine::SceneObject> leaderboardRoot;
    std::vector<engine::Ref<engine::SceneObject>> hidingObjects; // shown only with the board
    float startOffsetY = 2;
    float scrollVelocity = 900; // units a second
    int playersCountInLeaderboard = 100;

    GUITimer tournamentTimer{-1};
    engine::Ref<ParticleSystemHandler> shineEffect;
    engine::Ref<ParticleSystemHandler> rowShineEffect;
    bool isNeedShowtimerToNextTournament = false;
    int currentPositionInLiderboard = -1;
};
