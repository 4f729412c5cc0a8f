/*
 * Declares the hippo obstacle and its animation cache, which needs no events or effects and so
 * only names the animation enum. The obstacle overrides the velocity calculation and the reaction,
 * and reaches its clips through the one cache it refers to.
 */
#pragma once

#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"

ENGINE_ENUM(HippopotamusAnimation, None = 0, Idle = 1, HeadCollision = 10, BodyCollision = 20);

class HippopotamusObstacleAnimationCache : public BaseObstacleAnimationCache<HippopotamusAnimation> {};

// A springboard from nose to tail.
class HippopotamusObstacle : public ObstacleGeneral {
public:
    static void Describe(engine::Fields<HippopotamusObstacle>& fields);
    void Validate(engine::ContentCheck& check) const override;

    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;

protected:
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    engine::Ref<HippopotamusObstacleAnimationCache> obstacleAnimationCache;
};
