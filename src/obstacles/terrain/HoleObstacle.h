#pragma once

#include "engine/math/Curve.h"
#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"
#include "obstacles/capture/ObstacleAnimationCollisionSettings.h"

ENGINE_ENUM(HoleAnimation, None = 0, Idle = 1, Collised = 2, AfterCollisionIdle = 3);

class HoleObstacleAnimationCache : public BaseObstacleAnimationCache<HoleAnimation> {
public:
    void PlayAnimationCollisionHole();
};

// The hole at the end of the track. It takes the penguin in, and keeps him.
class HoleObstacle : public ObstacleGeneral {
public:
    class HoleTweener;

    static inline engine::Event<> OnCharacterCollisedWithHole; // as he begins to fall
    static inline engine::Event<> OnCharacterInHole;           // a second later

    static void Describe(engine::Fields<HoleObstacle>& fields);

    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;

    // Where the interface shows the reward, and how it grows.
    engine::Ref<engine::Transform> TargetForGUI() const { return targetGui; }
    const engine::Curve& ScaleAnnouncer() const { return scaleAnnouncer; }

protected:
    void OnEnable() override;
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    void StartFall();
    engine::Ref<ParticleSystemHandler> ExploreFxHandler();

    engine::Ref<HoleObstacleAnimationCache> obstacleAnimationCache;
    engine::Ref<engine::Transform> comeInFXTransform;
    engine::Curve comeInSpeedCurve; // of his turn, head down
    engine::Ref<engine::Transform> rightBorderOfStartComeInTransform;
    engine::Ref<engine::Transform> leftBorderOfStartComeInTransform;
    ObstacleAnimationCollisionSettings comeInAnimationSettings;
    engine::Ref<engine::Transform> targetGui;
    engine::Curve scaleAnnouncer;

    engine::Ref<ParticleSystemHandler> foliageEffectHandler;
};
