#pragma once

#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"
#include "obstacles/animation/LegsChecker.h"
#include "obstacles/capture/ObstacleAnimationCollisionSettings.h"

ENGINE_ENUM(ZebraAnimation, None = 0, Idle = 1, AssCollision = 10, HeadCollision = 20, BodyCollission = 30,
            LegsIdle = 40, LegsBit = 41, LegsBitBack = 42);
ENGINE_ENUM(ZebraEvent, None = 0, ComeInAss = 1, Spittle = 2, LegsBit = 3);

class ZebraObstacleAnimationCache : public BaseObstacleAnimationCache<ZebraAnimation, ZebraEvent> {};
class ZebraLegsChechker : public LegsChecker<ZebraAnimation> {};

// Its tail is a catapult, its head and back bounce the penguin on, and its thigh sends him back. One touch arms its
// legs, and at the next they kick a slow penguin on.
class ZebraObstacle : public ObstacleGeneral {
public:
    static void Describe(engine::Fields<ZebraObstacle>& fields);
    void Validate(engine::ContentCheck& check) const override;

    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;

protected:
    void OnEnable() override;
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    InteractionSettings Kick(const CollisionWithObstacleInfo& hit);
    void ObstacleAnimationCache_OnAnimationEvent(ZebraEvent eventType);

    engine::Ref<ZebraObstacleAnimationCache> obstacleAnimationCache;
    engine::Ref<ZebraLegsChechker> legsChecker;
    ObstacleAnimationCollisionSettings goodAssSettings;
    float legsHitVelocity = 0;           // leftwards
    float minVelocityToStartLegsHit = 0; // a faster penguin is not kicked
};
