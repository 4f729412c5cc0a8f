/*
 * Declares the crocodile and its clips, with the outcome of a hit kept apart from its effects: a
 * const method works out the velocity, and a second one takes that result and changes the
 * obstacle.
 */
#pragma once

#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"

// None is also what the obstacle gets for a part without a clip.
ENGINE_ENUM(CrocodileAnimation, None = 0, Idle = 1, HeadCollision = 10, BodyCollision = 20, TrailCollision = 30);

class CrocodileObstacleAnimationCache : public BaseObstacleAnimationCache<CrocodileAnimation> {};

// Tosses the penguin on with its jaws, its back or its tail.
class CrocodileObstacle : public ObstacleGeneral {
public:
    static void Describe(engine::Fields<CrocodileObstacle>& fields);
    void Validate(engine::ContentCheck& check) const override;

    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;

protected:
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    engine::Ref<CrocodileObstacleAnimationCache> obstacleAnimationCache;
};
