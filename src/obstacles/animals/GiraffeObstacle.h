/*
 * Declares the giraffe as three types that share GiraffeAnimation: a cache that plays its clips,
 * picks the neck animation from the collision position and handles clip events, a legs checker,
 * and the obstacle that refers to both. The obstacle works out the penguin's new velocity in a
 * const method and changes its own state in a separate one. Events come back to it as GiraffeEvent
 * values.
 */
#pragma once

#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/AnimationByHeight.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"
#include "obstacles/animation/LegsChecker.h"
#include "obstacles/capture/ObstacleAnimationCollisionSettings.h"

ENGINE_ENUM(GiraffeAnimation, None = 0, Idle = 1, Spittle = 3, Neck_1 = 4, Neck_2 = 5, Neck_3 = 6, UnderLegs = 7,
            Swallow = 8, Chest = 9, LegsIdle = 10, LegsBackKick = 11, LegsFrontKick = 12, SwallowSkin = 13);
// The numbers are a separate set from GiraffeAnimation: 4 is LegKick here and Neck_1 there.
ENGINE_ENUM(GiraffeEvent, None = 0, LegKick = 4, ThrowSmolow = 5, ThrowSpittle = 6, ChangeLayerInObstacle = 7,
            ChangeLayerOriginal = 8);
ENGINE_ENUM(GiraffeFx, None = 0, ThrowSmolow = 1);

class GiraffeObstacleAnimationCache : public BaseObstacleAnimationCache<GiraffeAnimation, GiraffeEvent, GiraffeFx> {
public:
    using GiraffeNeckCollisionSettings = AnimationByHeight<GiraffeAnimation>;

    static void Describe(engine::Fields<GiraffeObstacleAnimationCache>& fields);

    // For a hit on the neck.
    GiraffeAnimation GetAnimationTypeByPenguinPosition(engine::Vector3 collisionPosition) const;

protected:
    void AnimationWasSendEvent(GiraffeAnimation currentAnimationType, GiraffeEvent eventType) override;

private:
    std::vector<GiraffeNeckCollisionSettings> giraffeNeckCollisionSettings;
};

// Binds the template to the giraffe's animations and adds nothing of its own.
class GiraffeLegsChecker : public LegsChecker<GiraffeAnimation> {};

// Its head catches the penguin and slings or hiccups him on; its neck and body are in the way. One touch arms its legs,
// and at the next they kick a slow penguin on.
class GiraffeObstacle : public ObstacleGeneral {
public:
    static void Describe(engine::Fields<GiraffeObstacle>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // Const, so changes to the giraffe, such as starting a clip, belong in ChangeObstacleState.
    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;

protected:
    void OnEnable() override;
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    static CollisionSide CollisionSideByVelocity(MoveDirection moveDirection, const CustomCollision2D& collision);
    engine::Vector2 BodyRebound(const CollisionWithObstacleInfo& hit) const;
    // Empty when no kick applies, so test the result before using it.
    std::optional<GiraffeAnimation> KickFor(const CollisionWithObstacleInfo& hit) const;

    InteractionSettings CatchInMouth(const CollisionWithObstacleInfo& hit);
    InteractionSettings Kick(const CollisionWithObstacleInfo& hit);
    void ObstacleAnimationCache_OnAnimationEvent(GiraffeEvent eventType);

    engine::Ref<GiraffeObstacleAnimationCache> obstacleAnimationCache;
    engine::Ref<GiraffeLegsChecker> test;
    float skinedSwallowWeight = 0; // the chance of the other swallow
    FactorSettings horizontalBodyFactor;
    FactorSettings topBodyFactor;
    FactorSettings downBodyFactor;
    // A member rather than a local, because InteractionSettings takes such settings by pointer and
    // the pointer must outlive the call.
    ObstacleAnimationCollisionSettings penguinSpittleSettings;
    ObstacleAnimationCollisionSettings penguinSmallowSettings;
};
