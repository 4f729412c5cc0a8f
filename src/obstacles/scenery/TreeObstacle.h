#pragma once

#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"

ENGINE_ENUM(TreeAnimation, None = 0, Idle = 1, TrunkCollision = 3, FoliageCollision = 4, FoliageSliding = 5);
ENGINE_ENUM(TreeFx, None = 0, Foliage = 1);

class TreeObstacleAnimationCache : public BaseObstacleAnimationCache<TreeAnimation, NoEvents, TreeFx> {
public:
    void PlayFoliageFx() { PlayParticlesOnce(TreeFx::Foliage); }
};

// A baobab. Its trunk is in the way; the top of its crown bounces the penguin on, or lets him slide across.
class TreeObstacle : public ObstacleGeneral {
public:
    // The height, the velocity and the state of the slide. The tree ends it with a finish.
    static inline engine::Event<float, engine::Vector2, FlyingCharacterState> OnFoliageSlidingStarted;

    static void Describe(engine::Fields<TreeObstacle>& fields);
    void Validate(engine::ContentCheck& check) const override;

    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;
    void CharacterOverflyingSuccessfully() override;

protected:
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    PreCalculatedCollisionWithObstacle CrownOutcome(const CollisionWithObstacleInfo& collisionInfo) const;
    void SlideAcrossCrown(const PreCalculatedCollisionWithObstacle& hit);

    engine::Ref<TreeObstacleAnimationCache> obstacleAnimationCache;
    // A bounce that would be steeper, or lower, than these becomes a slide.
    float startSlidingAngle = 0; // degrees
    float minYSpeedToStartSliding = 0;
};
