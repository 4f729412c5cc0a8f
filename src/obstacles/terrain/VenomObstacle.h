#pragma once

#include "engine/math/Curve.h"
#include "obstacles/ObstacleGeneral.h"
#include "obstacles/animation/BaseObstacleAnimationCache.h"
#include "obstacles/capture/ObstacleAnimationCollisionSettings.h"

ENGINE_ENUM(VenomAnimation, None = 0, Idle = 1, Collision = 2);
ENGINE_ENUM(VenomFx, None = 0, ComeIn = 1, ComeOut = 2, Trail = 3, Blumb = 4, BlumbInEnd = 5);

class VenomObstacleAnimationCache : public BaseObstacleAnimationCache<VenomAnimation, NoEvents, VenomFx> {
public:
    void PlayTrail(bool isEnabled);
    void PlayOnceFx(VenomFx fxType) { PlayFx(fxType); }

protected:
    void OnEnable() override;
};

class VenomObstacle;

// A dive that the penguin is left to make by himself.
struct VenomInfo {
    engine::Ref<VenomObstacle> venom;
    engine::Vector2 velocityInHole;
    engine::Vector2 puddleBeginPosition;
    engine::Vector2 puddleEndPosition;
    FlyingCharacterState outCharacterState = FlyingCharacterState::None;
    engine::Curve yPositionCurve;
    bool startBoneAnimationImmediatelly = false;
};

// A puddle of goo. It swallows the penguin, carries him along under the sand on its "bone", and spouts him out again.
class VenomObstacle : public ObstacleGeneral {
public:
    static inline engine::Event<const VenomInfo&> OnCharacterInVenomPuddle;

    static void Describe(engine::Fields<VenomObstacle>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void Init(ObjectType generateType, LevelType currentLevelType) override;
    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;

    engine::Vector3 VenomPuddleEndPositionInWorldSpace() const;
    // Negative: the far end lies to the left.
    float VenomPuddleDistance() const;

protected:
    void Update() override;
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;
    void PostCollideIteraction(const PreCalculatedCollisionWithObstacle& hit,
                               const InteractionSettings& settings) override;

private:
    engine::Ref<engine::Transform> BoneTransform() const;
    // From 0 to 1, by the speed that he came in with.
    float Vigour(engine::Vector2 inVelocity) const;
    float DiveDuration(const CollisionWithObstacleInfo& hit) const;
    void MoveBone(float progress);
    void SetIsVenomPuddleTrailEffectActive(bool isActive);
    void Surface();

    engine::Ref<VenomObstacleAnimationCache> obstacleAnimationCacheComePart;
    engine::Ref<VenomObstacleAnimationCache> obstacleAnimationCacheOutPart;
    engine::Ref<VenomObstacleAnimationCache> obstacleAnimationCacheGround;
    engine::Ref<engine::SceneObject> sandAnimationParent;
    engine::Ref<engine::SceneObject> endVenomPuddleObject;
    engine::Ref<ObstacleAnchorsContainer> animationsBeginVenomPuddleOffsetsAnchorsContainer;
    float minSpeenInPuddle = 0;
    float maxSpeenInPuddle = 0;
    float pinguinReferenceMaxSpeed = 0;
    engine::Vector2 minSpeedAfterVenomPuddle;
    engine::Vector2 maxSpeedAfterVenomPuddle;
    engine::Curve yPositionInVenomPuddle; // along the puddle: 0 is minDepth, 1 is depth
    engine::Curve scaleByDepth;           // how much the bulge shrinks, from depth (0) up to minDepth (1)
    float depth = 0;
    float minDepth = -50;
    engine::Ref<engine::Transform> boneInitTransform;
    ObstacleAnimationCollisionSettings comeInAnimationSettings;
    float initialVenomPuddleDepth = -142;
    float speedReflectionTime = 0.5f; // seconds from his own speed to the puddle's

    bool isVenomPuddleTrailEffectActive = false;
    bool isActiveBone = false;
    float timer = 0;
    float beginSpeed = 0;
    float speedInPuddle = 0;
    engine::Guid venomUnderGuid;
};
