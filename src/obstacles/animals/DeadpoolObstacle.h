#pragma once

#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"

ENGINE_ENUM(DeadpoolAnimation, None = 0, Idle = 1, BarrelCollision = 10, CharacterCollision = 20);
ENGINE_ENUM(DeadpoolFx, None = 0, Explode = 1);

class DeadpoolObstacleAnimationCache : public BaseObstacleAnimationCache<DeadpoolAnimation, NoEvents, DeadpoolFx> {
public:
    engine::Event<> OnBang;

protected:
    void AnimationWasStart(DeadpoolAnimation type) override;
};

// A raccoon with a firework, behind a barrel. The barrel is in the way; the firework blows the penguin on, and the
// whole scene away.
class DeadpoolObstacle : public ObstacleGeneral {
public:
    static void Describe(engine::Fields<DeadpoolObstacle>& fields);
    void Validate(engine::ContentCheck& check) const override;

    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;

protected:
    void OnEnable() override;
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    engine::Ref<DeadpoolObstacleAnimationCache> obstacleAnimationCache;
};
