/*
 * Declares the snake obstacle with its two clips. The velocity method is const and leaves the
 * snake as it was; mission progress and the Throw clip belong to ChangeObstacleState, which works
 * through the cache held here.
 */
#pragma once

#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"

ENGINE_ENUM(SnakeAnimation, None = 0, Idle = 1, Throw = 10);

class SnakeObstacleAnimationCache : public BaseObstacleAnimationCache<SnakeAnimation> {};

// Uncoils like a spring under the penguin.
class SnakeObstacle : public ObstacleGeneral {
public:
    static void Describe(engine::Fields<SnakeObstacle>& fields);
    void Validate(engine::ContentCheck& check) const override;

    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;

protected:
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    engine::Ref<SnakeObstacleAnimationCache> obstacleAnimationCache;
};
