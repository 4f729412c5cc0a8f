/*
 * Declares a bush with a shake for its weak and its strong part; the outcome for the penguin comes
 * from a const method, apart from the method that animates the bush.
 */
#pragma once

#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"

ENGINE_ENUM(BushAnimation, None = 0, Idle = 1, WeakCollsion = 10, StringCollision = 20);

class BushObstacleAnimationCache : public BaseObstacleAnimationCache<BushAnimation> {};

// Shakes as the penguin goes through it.
class BushObstacle : public ObstacleGeneral {
public:
    static void Describe(engine::Fields<BushObstacle>& fields);

    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;

protected:
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    engine::Ref<BushObstacleAnimationCache> obstacleAnimationCache;
};
