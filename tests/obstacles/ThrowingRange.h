#pragma once

#include "flight/collision/FinishCollideAnimationSettings.h"
#include "flight/penguin/FlyingCharacter.h"
#include "support/game/TestGame.h"

// The real game in the middle of a shot, on a long track that has been cleared for one obstacle at a time.
class ThrowingRange : public TestGame {
public:
    static constexpr float SPOT = -4000; // the x at which the obstacle stands

    explicit ThrowingRange(int upgradeLevel = 0);

    // From its pool, in place of the last one.
    engine::Ref<ObstacleGeneral> Place(ObjectType generateType);
    void Remove();
    // From a point measured from the spot; along the ground when that point is on it.
    void Launch(engine::Vector2 from, engine::Vector2 velocity);
    // Launches him so that a moment later he passes through the point at that velocity.
    void ThrowThrough(engine::Vector2 point, engine::Vector2 velocity, float seconds);
    // Runs until an obstacle has handed him back.
    std::optional<FinishCollideAnimationSettings> AwaitFinish(float maxSeconds = 4);

    engine::Ref<FlyingCharacter> penguin;
    engine::Vector2 velocityAtFinish;
    engine::Vector2 positionAtFinish; // from the spot

private:
    engine::Ref<ObstacleGeneral> placed;
    std::optional<FinishCollideAnimationSettings> finish;
};
