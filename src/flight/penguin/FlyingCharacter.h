/*
 * Declares the penguin as a state machine with its looks, collisions and tuning in one class.
 * InitFlyingCharacter has to run before UpdateFlyingCharacter, because it creates the shadow and
 * the trails that later calls use. Outside code asks for states through the public setters and
 * hears of changes through static events. Inside, ChangeState leads to EnterState for the entry
 * work, and UpdateState does the work of each frame. An obstacle can take over the motion through
 * customTweenerSettings, and the state's own update rests until that is empty again.
 */
#pragma once

#include "core/world/BaseObject.h"
#include "engine/scene/Layer.h"
#include "flight/animation/CharacterInteractType.h"
#include "flight/animation/HistoryIdleType.h"
#include "flight/collision/CustomCollision2D.h"
#include "flight/looks/BounceItemType.h"
#include "flight/looks/CharacterShadow.h"
#include "flight/looks/TrailEntety.h"
#include "flight/penguin/FCSettingsContainer.h"
#include "flight/penguin/FlyingCharacterState.h"
#include "flight/penguin/PenguinRotationManager.h"
#include "obstacles/ObstacleGeneral.h"
#include "obstacles/capture/CustomTweenerSettings.h"
#include "ui/overlay/AnnouncerType.h"

#include <span>

namespace engine {
class CapsuleCollider2D;
class Skeleton;
struct Hit2D;
} // namespace engine
class FlyingCharacterAnimationCache;
class FlyingCharacterBounceComponent;
class ParticleSystemHandler;
struct FinishCollideAnimationSettings;
// The fixed underlying type lets the enum be used in the declarations below without its full
// header.
enum class LevelState : int;

// The penguin. It has no physics body: each state moves it in its own way, it finds what it hits by casting its
// capsule, and whatever it hits decides what becomes of it. Its origin is under its belly.
class FlyingCharacter : public BaseObject {
public:
    ENGINE_NESTED_ENUM(FlyingCharacterSkinType, None = 0, Default = 1, Naked = 2);

    struct FlyingCharacterSkinInfo {
        static void Describe(engine::Fields<FlyingCharacterSkinInfo>& fields);

        FlyingCharacterSkinType skinType = FlyingCharacterSkinType::None;
        std::string skinName;
    };

    // Which squash follows a hit, and the speeds at which it begins and is fullest.
    struct BounceSettings {
        static void Describe(engine::Fields<BounceSettings>& fields);

        BounceItemType bounceItemType = BounceItemType::None;
        // A list, so one squash can serve several kinds of hit.
        std::vector<CollisionAffectType> allowedAffectTypes;
        float minBounceSpeedMaginute = 0;
        float maxBounceSpeedMaginute = 0;
    };

    static void Describe(engine::Fields<FlyingCharacter>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // Previous and new; the same when a hand-back enters a state again.
    static inline engine::Event<FlyingCharacterState, FlyingCharacterState> OnFlyingCharacterStateChanged;
    // True in the hole. A finished slide repeats it each frame until the state changes.
    static inline engine::Event<bool> OnPenguinGoingStop;
    // The events belong to the class and not to an instance, so a listener can subscribe before
    // there is a penguin.
    static inline engine::Event<> OnReachedLevel;
    // Passed on from the animation cache by the listener set in OnEnable.
    static inline engine::Event<> OnHistoryAnimationEnded;
    // Raised at each entry to WaitHit, so also on the way to the first hit and after a revival.
    static inline engine::Event<> OnResultAnimationEnded;
    static inline engine::Event<bool> OnGryfStartFlying;
    static inline engine::Event<AnnouncerType> OnAnnounce;
    // How many helpful obstacles it has met in a row, and where.
    static inline engine::Event<int, engine::Vector3> OnFinishCollideWithObstacle;
    static inline engine::Event<engine::Ref<ObstacleGeneral>> OnPlayerSuccessfullyOverflyObstacle;
    // Raised by every SetFlyingVelocity, even when the velocity stays the same.
    static inline engine::Event<engine::Vector2> OnVelocityChanged;

    void InitFlyingCharacter();
    // The last step of InitFlyingCharacter, which calls it only the first time.
    void StartGame() { SetCurrentFlyingCharacterState(FlyingCharacterState::InMenu); }
    // This and RevivePenguin make the same request. It enters nothing if the penguin is already
    // waiting for a hit.
    void AllowFirstHit() { SetCurrentFlyingCharacterState(FlyingCharacterState::WaitHit); }
    void RevivePenguin() { SetCurrentFlyingCharacterState(FlyingCharacterState::WaitHit); }
    void KickPenguin(engine::Vector2 kickVelocity);
    // Takes the time since the last call and expects InitFlyingCharacter to have run.
    void UpdateFlyingCharacter(float deltaTime);

    FlyingCharacterState CurrentFlyingCharacterState() const { return currentFlyingCharacterState; }
    // For a state it is already in, no entry work is done and no event is raised, but the
    // predictions or the trail are still brought up to date.
    void SetCurrentFlyingCharacterState(FlyingCharacterState state) { ChangeState(state, false); }
    // Enters the state even if it is in it.
    void ForceChangeFlyingCharacterState(FlyingCharacterState state) { ChangeState(state, true); }
    bool IsInCharacterReachLevel() const { return isInCharacterReachLevel; }
    bool IsDeadInObstacle() const { return isDeadInObstacle; }
    // Sideways only: 1100 by default once the penguin has ended in an obstacle, and zero before
    // that.
    engine::Vector2 DeadInObstacleCameraOffset() const {
        return {isDeadInObstacle ? deadInObstacleCameraOffset : 0, 0};
    }
    engine::Vector2 DeadInObstacleBoardOffset() const { return {isDeadInObstacle ? deadInObstacleBoardOffset : 0, 0}; }

    engine::Vector2 FlyingVelocity() const { return flyingVelocity; }
    // Use this rather than the field when listeners must hear of the new velocity.
    void SetFlyingVelocity(engine::Vector2 velocity);
    engine::Vector3 LocalPosition() const;
    // Places the penguin without counting it as a move, so VectorOffsetPerFrame keeps its value.
    void SetLocalPosition(engine::Vector3 position);
    // Its own move in the last frame.
    float OffsetPerFrame() const { return vectorOffsetPerFrame.x; }
    engine::Vector2 VectorOffsetPerFrame() const { return vectorOffsetPerFrame; }
    float GravityAccelerationUpMoving() const { return gravity.gravityAccelerationUpMoving; }
    float GravityAccelerationDownMoving() const { return gravity.gravityAccelerationDownMoving; }
    // Refers to the penguin's own list, which is worked out again at each request for Flying. Copy
    // it to keep a path.
    const std::vector<engine::Vector3>& PredictedCharacterPositions() const { return predictedCharacterPositions; }
    void RecalculatePredictions();
    // Whether its last hit went as the generator had planned.
    bool IsCharacterInPredictedQueue() const { return isCharacterInPredictedQueue; }
    float RollingTimescaleBySpeed(float velocity) const;
    // For tuning the roll.
    void StartRollingButton();

    // The point of its outline that is furthest that way.
    engine::Ref<engine::Transform> GetFacePosition(ObstacleGeneral::MoveDirection direction) const;
    bool IsFlipped() const { return isFlipped; }
    void SetIsFlipped(bool flipped);
    // Also called when GryfFlying begins, so that state starts unflipped.
    void ResetFlip() { SetIsFlipped(false); }
    bool IsPenguinVisible() const { return isPenguinVisible; }
    void SetIsPenguinVisible(bool isVisible);
    bool IsShadowVisible() const { return isShadowVisible; }
    void SetIsShadowVisible(bool isVisible);
    bool IsColliderEnabled() const;
    void SetIsColliderEnabled(bool enabled);
    void SetIsMoveableColliderParent(bool isMoveable);
    bool IsVenomSkinActive() const { return isVenomSkinActive; }
    void SetIsVenomSkinActive(bool isActive);
    bool IsDeathSlidingEffectActive() const { return isDeathSlidingEffectActive; }
    void SetIsDeathSlidingEffectActive(bool isActive);
    TrailTypes CurrentTrailType() const { return currentTrailType; }
    // The new trail starts in the next frame, when the penguin has been put in its place.
    void SetCurrentTrailType(TrailTypes type);
    FlyingCharacterSkinType CurrentFlyingCharacterSkinType() const { return currentFlyingCharacterSkinType; }
    void SetCurrentFlyingCharacterSkinType(FlyingCharacterSkinType type);

    engine::Ref<FlyingCharacterAnimationCache> CharacterAnimationCache() const { return characterAnimationCache; }
    // Empty when nothing plays on track 0. The view doesn't own its text, so copy it to keep the
    // name.
    std::string_view CurrentAnimationName() const;
    // False, and nothing plays, unless it is idle.
    bool Joke(CharacterInteractType type);
    bool IsContainsThisType(CharacterInteractType type) const;
    void PlayHistoryIdle(HistoryIdleType historyType);
    void PlayUpgradeJoyAnimation();

protected:
    void OnEnable() override;

private:
    // The room reserved for performedCollisions at the start. The list itself can still grow past
    // it.
    static constexpr std::size_t MAX_RAYCAST_RESULTS_COUNT = 20;

    // States
    void ChangeState(FlyingCharacterState state, bool isForced);
    // Gets the previous state because some entries depend on it. The hole, for one, plays the
    // neutral fly animation only when the penguin was flying.
    void EnterState(FlyingCharacterState previous, FlyingCharacterState state);
    void EnterWaitHit();
    void EnterHole(FlyingCharacterState previous);
    void UpdateState(float deltaTime);
    // The offset is a distance and not a speed, so callers multiply by the frame time first.
    void Move(engine::Vector2 offset);
    void LevelManager_OnLevelStateChanged(LevelState previous, LevelState current);

    // Looks
    void UpdateCharacterZRotation(engine::Vector2 velocity, bool isImmediatelly);
    void ActivateCurrentTrail();
    void SetSortingLayer(std::string_view layerName);
    const BounceSettings* BounceSettingsFor(CollisionAffectType affectType) const;
    void Squash(const BounceSettings* row, engine::Vector2 velocity);

    // In the air
    void EnterFlying(FlyingCharacterState previous);
    void UpdateFlyingState(float deltaTime);
    void PrepareForLanding();
    void AnticipateRebound();
    void CorrectGroundPosition();

    // Hits
    void PerformRaycast(bool collideOnlyWithTriggerObstacles);
    // The returned span owns no hits, so keep the buffer alive for as long as the hits are read.
    std::span<const engine::Hit2D> CastCapsule(std::span<engine::Hit2D> buffer) const;
    std::span<const engine::Hit2D> CastAlongPath(std::span<engine::Hit2D> buffer) const;
    void Collide(const CustomCollision2D& collision);
    bool CheckIsCharacterInPredict(const PreCalculatedCollisionWithObstacle& predictedInfo,
                                   const ObstacleGeneral& obstacle, ObjectType collideType) const;

    // On the ground
    void PutOnGround();
    void InitSlidingSetting();
    void UpdateSlidingState(float deltaTime);
    void InitRollingSetting();
    void UpdateRollingState(float deltaTime);
    void EnterBadStop();
    void StartTreeSliding(float slidingHeight, engine::Vector2 slidingSpeed, FlyingCharacterState state);
    // Level motion: the vertical speed is ignored. At 900 units a second, a frame of 0.02 s moves
    // the penguin 18 units along x.
    void UpdateTreeSliding(float deltaTime) { Move({flyingVelocity.x * deltaTime, 0}); }

    // In an obstacle's hands
    void ListenToObstacles();
    void OnObstacleAnimationStarted(const ObstacleAnimationCollisionSettings& settings, ObjectType collisedPart);
    void CustomTweenerEnded(const CustomTweenerSettings& settings);
    void OnObstacleAnimationFinished(const FinishCollideAnimationSettings& record);
    void SquashAfter(const FinishCollideAnimationSettings& record);
    void ReturnToLevel();
    void CountCollision(const FinishCollideAnimationSettings& record);
    void ShowCollideAnnouncers(ObjectType collisionType, bool isFirst);
    void ResumeMotion(const FinishCollideAnimationSettings& record);
    engine::Vector2 RandomAddOn(const FinishCollideAnimationSettings& record) const;
    void MoveToNeededPosition(const FinishCollideAnimationSettings& record);
    // With a limit of 0.3, a time of 0.1 is still gliding and 0.3 is not. A limit of 0 turns the
    // glide off, since no time from 0 up is below it.
    bool IsRelaxing() const { return currentRelaxTime < relaxFlyingTrajectoryTime; }
    void UpdateRelaxation(float deltaTime);
    void OnPlayerOverflyObstacle(engine::Ref<ObstacleGeneral> obstacle);

    engine::Ref<engine::Skeleton> characterAnimation;
    engine::Ref<FlyingCharacterAnimationCache> characterAnimationCache;
    std::vector<FlyingCharacterSkinInfo> flyingCharactersSkinsInfos;
    engine::Ref<engine::Skeleton> venomAnimation; // shown in its place while it is covered in goo
    std::string venomDestroySoundName;
    engine::Ref<engine::Transform> rotationTransform;
    std::vector<engine::Ref<engine::Transform>> penguinBoundsTransform;
    // Held by value, but its object in the scene exists only after InitFlyingCharacter.
    CharacterShadow shadow;
    // Gives the shadow its place along the ground. The height that sizes the shadow comes from the
    // penguin's own transform instead.
    engine::Ref<engine::Transform> shadowBoneTransform;
    // Each row becomes one trail in the first InitFlyingCharacter. The trail keeps a copy, so
    // later changes to a row don't reach it.
    std::vector<TrailInGameSettings> trailsSettings;
    engine::Ref<ParticleSystemHandler> deathSlidingFireEffectHandler;
    // All of them are stopped when the penguin begins to wait for a hit, so none may be empty.
    std::vector<engine::Ref<ParticleSystemHandler>> upgradeEffectHandlers;
    float deadInObstacleCameraOffset = 1100;
    float deadInObstacleBoardOffset = 800;

    engine::Ref<FlyingCharacterBounceComponent> bounceComponent;
    std::vector<BounceSettings> bounceSettings;
    float minGroundBounceSpeedMaginute = 0;
    float maxGroundBounceSpeedMaginute = 0;
    float distanceToHoleNotBounce = 150;
    float timePreCollisionToStartBounce = 0.1f;

    engine::Ref<engine::CapsuleCollider2D> characterCollider;
    engine::Ref<engine::Transform> colliderBoneTransform; // carries it in the air
    engine::Ref<engine::Transform> notMoveableColliderBoneTransform;
    engine::Layer defaultRaycastLayerMask = engine::Layer::Player; // what its casts ignore
    FCSettingsContainer::GravityAccelerationsByHeight gravity;
    float relaxFlyingTrajectoryTime = 0.3f;
    // What may be added to a planned velocity, to throw the penguin off the planned path.
    float xRandomLeftCorner = 0;
    float xRandomRightCorner = 0;
    float yRandomLeftCorner = 0;
    float yRandomRightCorner = 0;
    std::vector<ObjectType> excludeAnnouncedGenerateType;

    FCSettingsContainer::MinMaxSlidingSettings startSlidingSettings;
    FCSettingsContainer::MinMaxRotateSettings startRotateSettings;
    FCSettingsContainer::MinMaxAnimationRotateSettings animationRotateSettings;
    float normalizeTimescaleDuration = 0.3f;
    // A roll under this flag casts for no hits, so it runs on without obstacles ending it.
    bool isDebugRolling = false;
    float debugRollingVelocity = 1000;

    // None differs from InMenu, so the first StartGame counts as a real change and raises the
    // event.
    FlyingCharacterState currentFlyingCharacterState = FlyingCharacterState::None;
    engine::Vector2 flyingVelocity;
    // What the last Move added, in units and not in units per second.
    engine::Vector2 vectorOffsetPerFrame;
    // Guards the one-time set-up in InitFlyingCharacter.
    bool isInitedCharacter = false;
    // Cleared by every InitFlyingCharacter. When the level finishes, it decides between
    // FinishInObstacle and Result.
    bool isInCharacterReachLevel = false;
    // Set on entering FinishInObstacle; it switches on the camera and board offsets.
    bool isDeadInObstacle = false;

    PenguinRotationManager penguinRotationManager;
    bool isFlipped = false;
    bool isPenguinVisible = true;
    bool isShadowVisible = false;
    bool isVenomSkinActive = false;
    bool isDeathSlidingEffectActive = false;
    engine::Ref<ParticleSystemHandler> deathSlidingEffectHandler;
    FlyingCharacterSkinType currentFlyingCharacterSkinType = FlyingCharacterSkinType::None;
    // In the order of trailsSettings. Each one is told of a bat change, and those not managed by
    // the club ignore it.
    std::vector<TrailEntety> trailEnteties;
    TrailTypes currentTrailType = TrailTypes::None;
    bool isTrailActivationPending = false;

    std::vector<engine::Vector3> predictedCharacterPositions;
    std::optional<float> maxHeightPosition; // the top of this arc, once it has been passed
    engine::Vector2 velocityInEnd;          // after a free fall from there
    bool isNotAllowedPlayGroundCollisionAnimation = false;
    bool isNotPlayedPlayGroundReboundAnimation = true;
    bool isNoCollisedAfterKick = true;

    std::vector<CustomCollision2D> performedCollisions;
    std::vector<engine::Ref<ObstacleGeneral>> obstaclesHitInShot;
    bool isCharacterInPredictedQueue = false;

    engine::Vector3 deathSlidingStartPosition;
    engine::Vector3 neededSlidingOffset;
    float currentDeathSlidingDuration = 0;
    float neededSlidingDuration = 0;
    bool isAllowSwitchToStop = true; // false while an obstacle is about to hand it back
    float rollingTimer = 0;
    float currentNeededRollingDuration = 0;
    float initRollingSpeedMAX = 0;
    float neededRollingSpeedMAX = 0;
    float rollingTimescale = 0;
    // A slide is wanted but waits for the roll animation's leave. Entering the hole cancels it.
    bool isNeedSwitchToSliding = false;

    // Shared, because a step may end the capture and empty this field while the tween is still
    // running. UpdateFlyingCharacter holds a second reference for that time.
    std::shared_ptr<CustomTweenerSettings> customTweenerSettings; // while an obstacle draws it in
    // The glide to where an obstacle wants it.
    float currentRelaxTime = 0;
    engine::Vector3 deltaAfterCollision;
    engine::Vector3 neededPositionAfterCollision;
    bool wasCollisedInLevel = false;
    int countPositiveCollide = 0;
    bool isNiceKickShowed = false;
    bool isPreviousCollideAnnouncerShowed = false;
};
