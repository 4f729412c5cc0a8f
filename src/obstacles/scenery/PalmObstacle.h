#pragma once

#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/AnimationByHeight.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"

ENGINE_ENUM(PalmAnimation, None = 0, Idle = 1, TopTrunkCollision = 2, MiddleTrunkCollision = 3,
            BottomTrunkCollision = 4, FoliageCollision = 5);
ENGINE_ENUM(PalmFx, None = 0, Foliage = 1);

using PalmTrunkCollisionSettings = AnimationByHeight<PalmAnimation>;

class PalmObstacleAnimationCache : public BaseObstacleAnimationCache<PalmAnimation, NoEvents, PalmFx> {
public:
    static void Describe(engine::Fields<PalmObstacleAnimationCache>& fields);

    // For a hit on the trunk.
    PalmAnimation GetAnimationTypeByPenguinPosition(engine::Vector3 collisionPosition) const;
    void PlayFultureFx() { PlayFx(PalmFx::Foliage); }

private:
    std::vector<PalmTrunkCollisionSettings> palmTrunkCollisionSettings;
};

// The palm behind the hole, which knocks an overshoot back at a speed of its own.
class PalmObstacle : public ObstacleGeneral {
public:
    static void Describe(engine::Fields<PalmObstacle>& fields);
    void Validate(engine::ContentCheck& check) const override;

    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;

protected:
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    engine::Ref<PalmObstacleAnimationCache> obstacleAnimationCache;
    std::vector<PalmTrunkCollisionSettings> palmTrunkCollisionSettings; // for hits above the trunk
    engine::Vector2 constVel;                                           // from the trunk
    engine::Vector2 constTopVel;
    engine::Vector2 constFruitVel; // from anywhere, in a fruit level
};
