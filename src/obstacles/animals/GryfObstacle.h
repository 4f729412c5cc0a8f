#pragma once

#include "core/tweens/Forward.h"
#include "engine/math/Curve.h"
#include "obstacles/ObstacleGeneral.h"
#include "obstacles/anchors/BaseObstacleAnchorsContainer.h"
#include "obstacles/animals/GryfObstacleAnimationCache.h"
#include "obstacles/capture/ObstacleAnimationCollisionSettings.h"

// Where the penguin hangs in each way of carrying him.
class GryfAnimationTransformAnchorsContainer : public BaseObstacleAnchorsContainer<GryfAnimation> {};

// The vulture. It hovers out of sight above the penguin, catches him if he flies that high, carries him on in a dive
// and lets him go.
class GryfObstacle : public ObstacleGeneral {
public:
    ENGINE_NESTED_ENUM(GryfState, None = 0, Fly = 1, FlyAway = 2);

    static void Describe(engine::Fields<GryfObstacle>& fields);
    void Validate(engine::ContentCheck& check) const override;

    bool IsTriggerObstacle() const override;
    void Init(ObjectType generateType, LevelType currentLevelType) override;
    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;
    void OnReturnToPool() override { Reset(); }

    // Every frame, with the penguin's x.
    void UpdateGryfCharacter(float deltaTime, float penguinPosition);
    // Back to hovering.
    void Reset();

    GryfState CurrentGryfState() const { return currentGryfState; }
    float MinHoverHeight() const { return minHoverHeight; }
    float FallDownPositionY() const { return fallDownPositionY; }
    // False where the longest carry would end too near the end of the level.
    bool IsAllowToUseGryf() const;

protected:
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    class GryfTweener;

    void MoveBody(float toY, const engine::Curve& curve, float duration, void (GryfObstacle::*then)());
    void PlayFlyAnimation(GryfAnimation collideAnimation);
    void Break();
    void SwitchToFlyAway();
    void ResetCharacter();

    ObstacleAnimationCollisionSettings gryfStartAnimationSettings;
    engine::Ref<GryfObstacleAnimationCache> obstacleAnimationCache;
    engine::Ref<TweenPosition> positionTweener; // moves the body, a child that rests at this object's origin
    engine::Curve flyDownYCurve;
    engine::Curve flyUpYCurve;
    float gryfSpeed = -1000; // leftwards
    float fallDownPositionY = 800;
    float flyUpDuration = 0;
    engine::Vector2 gryfBreakVelocity;
    engine::Ref<GryfAnimationTransformAnchorsContainer> animationTransformAnchorsContainer;
    float minHoverHeight = 0; // keeps it above the planned arcs on a screen that is wide and low

    GryfState currentGryfState = GryfState::None;
};
