#pragma once

#include "core/world/BaseObject.h"
#include "engine/base/Guid.h"
#include "obstacles/records/ObstacleCollisionFXType.h"
#include "obstacles/records/PreCalculatedCollisionWithObstacle.h"

#include <algorithm>
#include <array>
#include <map>

namespace engine {
class BoxCollider2D;
class Collider2D;
} // namespace engine
class BaseObjectColliderReporter;
class ObstacleAnchorsContainer;
class ObstacleAnimationCollisionSettings;
class PoolableObjectInfo;
struct FinishCollideAnimationSettings;
enum class LevelType : int;
enum class MissionType : int;

// The base of everything that the penguin can hit. A hit takes two steps: RecalculateFlyingVelocity only works out
// what comes of it, which the generator also does ahead of time, and Collide then makes it happen.
class ObstacleGeneral : public BaseObject {
public:
    // How the penguin is handed back: not at all, after being taken in, on the next tick, or later while he moves on.
    ENGINE_NESTED_ENUM(InteractionWithPenguinType, None = 0, Prolonged = 1, Instant = 2, DelayInstant = 3);
    ENGINE_NESTED_ENUM(MoveDirection, None = 0, Left = 1, Right = 2, Uncertainty = 3);
    ENGINE_NESTED_ENUM(CollisionSide, None = 0, Top = 1, Right = 3, Bottom = 5, Left = 7);
    ENGINE_NESTED_ENUM(BodyGroups, None = 0, Legs = 1, Ass = 2, Head = 3);

    // How a part scales and limits a rebound, axis by axis. A penguin who moves left comes from the right.
    struct FactorSettings {
        static void Describe(engine::Fields<FactorSettings>& fields);

        engine::Vector2 FactorByDirection(MoveDirection direction) const;
        engine::Vector2 FactorByVelocity(engine::Vector2 velocity) const;
        engine::Vector2 MinVelocityByDirection(MoveDirection direction) const;

        engine::Vector2 fromRightFactor = engine::Vector2::One();
        engine::Vector2 minAbsVelocityAfterCollisionRight;
        engine::Vector2 fromLeftFactor = engine::Vector2::One();
        engine::Vector2 minAbsVelocityAfterCollisionLeft;
        engine::Vector2 maxAbsVelocity;
    };

    // One collider that stands for different parts at different times.
    struct BodyGroupsContainer {
        static void Describe(engine::Fields<BodyGroupsContainer>& fields);

        BodyGroups group = BodyGroups::None;
        std::vector<ObjectType> groupTypes; // the generated types that it takes on
        engine::Ref<BaseObjectColliderReporter> colliderReporter;
    };

    // A kind's answer to a hit.
    struct InteractionSettings {
        InteractionWithPenguinType interactionWithPenguin = InteractionWithPenguinType::None;
        CollisionAffectType collisionAffectType = CollisionAffectType::None;
        ObstacleCollisionFXType fxType = ObstacleCollisionFXType::None;             // played at the point of the hit
        const ObstacleAnimationCollisionSettings* startAnimationSettings = nullptr; // needed for Prolonged
        std::optional<float> colliderDisableDuration = COLLIDER_PAUSE;
    };

    static constexpr float COLLIDER_PAUSE = 0.5f; // seconds after most hits

    static inline engine::Event<const ObstacleAnimationCollisionSettings&, ObjectType> OnStartCollideAnimation;
    static inline engine::Event<const FinishCollideAnimationSettings&> OnFinishCollideAnimation;
    static inline engine::Event<> OnFinishCollideAnimationWillSended;
    static inline engine::Event<engine::Ref<ObstacleGeneral>> OnPlayerOverflyObstacle;
    static inline engine::Event<std::string_view> OnNeedChangePlayerLayer; // the name of a sorting layer
    static inline engine::Event<engine::Ref<ObstacleGeneral>> OnNeedTeturnToPool;

    static void Describe(engine::Fields<ObstacleGeneral>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // Makes it as good as new, and ready to be met on that part.
    virtual void Init(ObjectType generateType, LevelType currentLevelType);
    // Every frame while it is near the view.
    virtual void CheckObstacle(engine::Vector3 penguinPosition);
    virtual PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const = 0;
    void Collide(PreCalculatedCollisionWithObstacle collisionInfo);
    virtual void CharacterOverflyingSuccessfully();

    // A trigger still counts while the vulture carries the penguin.
    virtual bool IsTriggerObstacle() const { return isTriggerObstacle; }
    // A hit on it cancels a hit on the ground in the same frame.
    bool IsObstacleCoveredGround() const { return cowerGround; }
    int CollisionPriority() const { return collisionPriority; }
    // The parts that count even when another one is hit first.
    const std::vector<ObjectType>& CollisionMulticasts() const { return collisionMulticasts; }
    // None when no collider stands for that part now.
    engine::Ref<engine::Collider2D> ColliderByType(ObjectType part) const;
    // For two ticks.
    void TemporaryDisableCollidersForFrames();

    // Where the planned flight meets each part, and where the penguin leaves it. None on a kind that is never planned.
    engine::Ref<ObstacleAnchorsContainer> AnchorsContainer() const { return anchorsContainer; }
    engine::Ref<ObstacleAnchorsContainer> AnimationOffsetAnchorContainer() const {
        return animationsOffsetsAnchorsContainer;
    }
    ObjectType DefaultPositiveType() const { return defaultPositiveType; }
    float LeftBorderOffset() const { return movedLeftBorderOffset.value_or(leftBorderOffset); }
    void SetLeftBorderOffset(float offset) { movedLeftBorderOffset = offset; }
    float RightBorderOffset() const { return rightBorderOffset; }

    // How far the penguin's velocity may lie from a planned one for the planned outcome to hold. Upgraded.
    float VelocityXleftCorner() const;
    float VelocityXrightCorner() const;
    float VelocityYleftCorner() const;
    float VelocityYrightCorner() const;
    // Upgraded. Throws when the part has none.
    engine::Vector2 ConstantVelocityByGeneratedType(ObjectType part) const;
    // These two are before any upgrade, and can be read on a template.
    engine::Vector2 BaseConstantVelocity(ObjectType part) const { return velocityByGeneratedType.at(part); }
    bool DoCornersSpan(float speed) const {
        return std::min({-velocityXleftCorner, velocityXrightCorner, -velocityYleftCorner, velocityYrightCorner}) >=
               speed;
    }
    bool HasConstantVelocity(ObjectType part) const { return velocityByGeneratedType.contains(part); }

    // Init clears these two.
    bool IsConstantVelocity() const { return isConstantVelocity; }
    void SetIsConstantVelocity(bool isConstant) { isConstantVelocity = isConstant; }
    bool IsEndLevelObstacle() const { return isEndLevelObstacle; }
    void SetIsEndLevelObstacle(bool isEnd) { isEndLevelObstacle = isEnd; }

    bool AllowDestroy() const { return true; }
    engine::Ref<PoolableObjectInfo> PoolableInfo() const;
    void SendReturnToPoolEvent() { OnNeedTeturnToPool.Raise(this); }
    void OnPush() override;

    static MoveDirection DirectionBySpeed(engine::Vector2 flyingVelocity);
    // Scales the out velocity by the factors, then holds each axis between the least and the greatest speed.
    static engine::Vector2 SimpleClampVelocity(engine::Vector2 inVelocity, engine::Vector2 outVelocity,
                                               const FactorSettings& factors);
    // The sides of the collider's bounds, nearest to the point first.
    static std::array<CollisionSide, 4> CollisionsPositionByPosition(const engine::Collider2D& collider,
                                                                     engine::Vector2 point);

protected:
    void OnEnable() override;
    void OnDisable() override { isPlayerCanOverflyObstacle = false; }

    // Plays the kind's reaction to a hit that counts.
    virtual InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) = 0;
    virtual void PostCollideIteraction(const PreCalculatedCollisionWithObstacle& hit,
                                       const InteractionSettings& settings);
    virtual void PlayFXCollision(ObstacleCollisionFXType collisionFXType, engine::Vector3 collisionPosition);

    // The outcome with its velocity upgraded.
    static PreCalculatedCollisionWithObstacle CreatePrecalculatedInfo(const CollisionWithObstacleInfo& collisionInfo,
                                                                      engine::Vector2 outVelocity,
                                                                      FlyingCharacterState state, bool wasCollide,
                                                                      std::optional<engine::Vector3> lastPosition = {});
    // The same, leaving from the hit part's anchor.
    PreCalculatedCollisionWithObstacle Leave(const CollisionWithObstacleInfo& collisionInfo,
                                             engine::Vector2 outVelocity,
                                             FlyingCharacterState state = FlyingCharacterState::Flying,
                                             bool wasCollide = true) const;
    // The outcome that changes nothing.
    static PreCalculatedCollisionWithObstacle PassThrough(const CollisionWithObstacleInfo& collisionInfo);

    // These three are clamped by the hit part's factors: any velocity, leftwards and upwards, and back where he came
    // from.
    engine::Vector2 Rebound(const CollisionWithObstacleInfo& collisionInfo, engine::Vector2 outVelocity) const;
    engine::Vector2 ReboundOnwards(const CollisionWithObstacleInfo& collisionInfo) const;
    engine::Vector2 ReboundBack(const CollisionWithObstacleInfo& collisionInfo) const;
    // A penguin who bumps into something on the ground rolls away from it.
    static FlyingCharacterState FlyingOrRolling(const CollisionWithObstacleInfo& collisionInfo);

    static engine::Vector2 UpgradedVelocity(engine::Vector2 resultVelocity);
    // Throws when the part has none.
    const FactorSettings& FactorSettingsByColliderType(ObjectType part) const;
    std::optional<engine::Vector3> OutPositionByGeneratedType(ObjectType part) const;

    // The penguin has it on the next tick: he may still be inside his loop over this frame's hits.
    void SendFinishCollideAnimationEvent(const PreCalculatedCollisionWithObstacle& precalculatedInfo,
                                         CollisionAffectType colliderAffectType, bool isNeedTeleport);
    // Sends the finish of the last hit.
    void Release(CollisionAffectType colliderAffectType, bool isNeedTeleport);
    static void SendChangePlayerLevelEvent(std::string_view layer) { OnNeedChangePlayerLayer.Raise(layer); }
    static void AddMissionProgress(MissionType mission);
    // In scaled time. The call is dropped when the obstacle goes back to its pool.
    void CallLater(float delay, engine::Action<> call);

    void ChangeObjectTypeInBodyGroup(BodyGroups bodyGroup, ObjectType neededType);
    void ChangeObjectTypeInBodyGroup(BodyGroups bodyGroup, ObjectType neededType, float delay);
    // For a kind whose colliders come with another object.
    void SetColliderReporters(std::vector<engine::Ref<BaseObjectColliderReporter>> reporters) {
        colliderReporters = std::move(reporters);
    }
    void SetIsEnabledColliders(bool areEnabled);
    void TemporaryDisableColliders(float delay);

    // For a kind's Validate.
    void RequireFactors(engine::ContentCheck& check, std::initializer_list<ObjectType> parts) const;
    void RequireConstantVelocities(engine::ContentCheck& check, std::initializer_list<ObjectType> parts) const;
    void RequireOutPositions(engine::ContentCheck& check, std::initializer_list<ObjectType> parts) const;
    void RequireBodyGroup(engine::ContentCheck& check, BodyGroups bodyGroup) const;

    std::optional<PreCalculatedCollisionWithObstacle> lastCalcualtedInfo;

private:
    void SetGenerateType(ObjectType generateType);
    void PlayHitSound(ObjectType part);
    void CharacterOverflying();
    void StretchEndLevelCollider(float height);
    bool CanBeHitOn(ObjectType part) const;

    int collisionPriority = 0;
    bool cowerGround = false;
    bool isTriggerObstacle = false;
    std::map<ObjectType, engine::Vector2> velocityByGeneratedType;
    std::map<ObjectType, std::string> soundsByObjectType;
    engine::Ref<ObstacleAnchorsContainer> anchorsContainer;
    engine::Ref<ObstacleAnchorsContainer> animationsOffsetsAnchorsContainer;
    ObjectType defaultPositiveType = ObjectType::None;
    float velocityXleftCorner = 0;
    float velocityXrightCorner = 0;
    float velocityYleftCorner = 0;
    float velocityYrightCorner = 0;
    float leftBorderOffset = 0;
    float rightBorderOffset = 0;
    std::vector<ObjectType> collisionMulticasts;
    std::vector<engine::Ref<BaseObjectColliderReporter>> colliderReporters;
    std::vector<ObjectType> notAddRandomSpeedParts;
    bool allowShakeByCollision = true;
    std::map<ObjectType, FactorSettings> factorSettings;
    std::vector<BodyGroupsContainer> bodyGroupsInfo;
    float minHeightEndCollider = 100;

    std::optional<float> movedLeftBorderOffset;
    engine::Guid collideSoundGuid;
    bool isConstantVelocity = false;
    bool isEndLevelObstacle = false;
    bool isPlayerCanOverflyObstacle = false;
};
