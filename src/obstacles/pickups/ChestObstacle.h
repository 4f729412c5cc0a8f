/*
 * Pairs a chest obstacle with an animation cache of its own, which adds one combined reaction to
 * the general playback. The obstacle asks for that reaction from its state change and leaves the
 * choice and order of clips to the cache.
 */
#pragma once

#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"

// The cache's validation requires a clip for each value but None, so a new value here needs a clip
// in the rig.
ENGINE_ENUM(ChestAnimation, None = 0, Idle = 1, Collision = 10, Opened = 11);
ENGINE_ENUM(ChestFx, None = 0, Take = 1, ChestHide = 2);

class ChestObstacleAnimationCache : public BaseObstacleAnimationCache<ChestAnimation, NoEvents, ChestFx> {
public:
    void PlayChestCollisionAnimation();
};

// Bursts open, bounces the penguin on, and is his to claim when the match is over.
class ChestObstacle : public ObstacleGeneral {
public:
    static void Describe(engine::Fields<ChestObstacle>& fields);
    void Validate(engine::ContentCheck& check) const override;

    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;

protected:
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    engine::Ref<ChestObstacleAnimationCache> obstacleAnimationCache;
};
