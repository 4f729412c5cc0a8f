#pragma once

#include "core/vibration/VibrationType.h"
#include "engine/scene/Component.h"

class LeaderboardScrollView;

// A companion of a board: fills it a frame late, and lets the player feel a change of place.
class GUILeaderboardScrollView : public engine::Component {
public:
    static void Describe(engine::Fields<GUILeaderboardScrollView>& fields);

    static inline engine::Event<> OnScrollFinished;

    void CreateLeaderboardView(float prevScore, float newScore);
    engine::Routine ReceivedAwardsRoutine();

protected:
    void OnEnable() override;

private:
    engine::Ref<LeaderboardScrollView> leaderboardScrollView;
    float startReachedLeagueDelay = 0.3f; // seconds
    VibrationType positionChangeVibrationType = VibrationType::None;
};
