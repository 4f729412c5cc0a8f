/*
 * Declares a meerkat whose visibility follows the penguin's position, not the hits. Init resets
 * it, CheckObstacle then keeps it up to date, and other code can read it through IsMeerkatShowed.
 */
#pragma once

#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"

ENGINE_ENUM(MeerkatAnimation, None = 0, Idle = 1, Appear = 9, Dissapear = 10);

class MeerkatObstacleAnimationCache : public BaseObstacleAnimationCache<MeerkatAnimation> {
public:
    void PlayInteractionAnimation(bool isShowed);
};

// Ducks into its burrow while the penguin is between its borders.
class MeerkatObstacle : public ObstacleGeneral {
public:
    static void Describe(engine::Fields<MeerkatObstacle>& fields);

    void Init(ObjectType generateType, LevelType currentLevelType) override;
    void CheckObstacle(engine::Vector3 penguinPosition) override;
    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;

    bool IsMeerkatShowed() const { return isMeerkatShowed; }

protected:
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    engine::Ref<MeerkatObstacleAnimationCache> obstacleAnimationCache;

    // True while the penguin was outside the borders at the last CheckObstacle; Init sets it back
    // without an animation.
    bool isMeerkatShowed = true;
};
