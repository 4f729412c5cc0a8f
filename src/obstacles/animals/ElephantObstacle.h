#pragma once

#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"
#include "obstacles/capture/ObstacleAnimationCollisionSettings.h"

ENGINE_ENUM(ElephantAnimation, None = 0, Idle = 1, GoodAssKick = 2, BackKick = 3, HeadKick = 4, TrunkKick = 6,
            NeutralAssKick = 7, NegativeAssKick = 9, NegativeAssKickIdle = 10, LegsCollision = 11,
            IdleWithoutBirds = 12, GoodAssKickSkin = 13);
ENGINE_ENUM(ElephantEvent, None = 0, TrunkThrow = 1, ComeInAss = 2, Fart = 3, TrunkKick = 4);
ENGINE_ENUM(ElephantFx, None = 0, Frat = 1, TrunkThrow = 2);

class ElephantObstacleAnimationCache : public BaseObstacleAnimationCache<ElephantAnimation, ElephantEvent, ElephantFx> {
protected:
    void AnimationWasEnded(ElephantAnimation type) override;
    void AnimationWasSendEvent(ElephantAnimation currentAnimationType, ElephantEvent eventType) override;
};

// Its tail passes the penguin to its trunk, which hurls him on. Its head and back bounce him on, its legs and rump
// send him back, and the trunk swats a penguin who comes at it from the left.
class ElephantObstacle : public ObstacleGeneral {
public:
    ENGINE_NESTED_ENUM(ElephantSkinType, None = 0, WithBirds = 1, WithoutBirds = 2);

    static void Describe(engine::Fields<ElephantObstacle>& fields);
    void Validate(engine::ContentCheck& check) const override;

    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;
    void CharacterOverflyingSuccessfully() override;

protected:
    void OnEnable() override;
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;

private:
    engine::Vector2 AssToTrunkSpeed() const { return UpgradedVelocity(assToTrunkSpeed); }
    void ObstacleAnimation_OnStart(const engine::TrackEntry& entry);
    void ObstacleAnimationCache_OnAnimationEvent(ElephantEvent eventType);

    engine::Ref<ElephantObstacleAnimationCache> obstacleAnimationCache;
    float skinnedAssTrunkWeight = 0; // the chance of the other throw
    std::map<ElephantSkinType, std::string> skinsInfos;
    ObstacleAnimationCollisionSettings assSettings;
    engine::Vector2 assToTrunkSpeed;
    engine::Vector2 trunkKickVelocity;
    engine::Ref<engine::Skeleton> obstacleAnimation;

    bool areBirdsUp = false;
};
