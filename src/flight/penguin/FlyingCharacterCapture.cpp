/*
 * Carries the penguin through a collision with an obstacle, from the grip to the release. Events
 * wired up in ListenToObstacles drive it: the start event stops the penguin and hands its
 * transforms to a tweener, and the finish event drops the tweener, puts the penguin back under the
 * level and gives it a new velocity and state, or leaves it idle in a hole. A release towards a
 * planned position may be spread over several frames by UpdateRelaxation, with currentRelaxTime as
 * the clock the methods share.
 */
#include "flight/penguin/FlyingCharacter.h"

#include "core/scheduling/Scheduler.h"
#include "core/utility/ArrayExtention.h"
#include "core/vibration/VibrationManager.h"
#include "core/vibration/VibrationSettings.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "flight/animation/FlyingCharacterAnimationCache.h"
#include "flight/camera/CameraController.h"
#include "flight/collision/FinishCollideAnimationSettings.h"
#include "level/LevelManager.h"
#include "obstacles/capture/CustomTweenerSettings.h"
#include "obstacles/capture/ObstacleAnimationCollisionSettings.h"
#include "obstacles/scenery/TreeObstacle.h"
#include "obstacles/terrain/HoleObstacle.h"
#include "obstacles/terrain/VenomObstacle.h"
#include "progression/stats/StatsManager.h"
#include "progression/upgrades/UpgradeManager.h"

using namespace engine;

using State = FlyingCharacterState;

void FlyingCharacter::ListenToObstacles() {
    Listen(ObstacleGeneral::OnStartCollideAnimation, &FlyingCharacter::OnObstacleAnimationStarted);
    Listen(ObstacleGeneral::OnFinishCollideAnimation, &FlyingCharacter::OnObstacleAnimationFinished);
    // While this is false, UpdateSlidingState holds back its stop event.
    // OnObstacleAnimationFinished sets it to true again, so a slide that runs out in between waits
    // for the collision to be settled.
    Listen(ObstacleGeneral::OnFinishCollideAnimationWillSended, [this] { isAllowSwitchToStop = false; });
    Listen(ObstacleGeneral::OnPlayerOverflyObstacle, &FlyingCharacter::OnPlayerOverflyObstacle);
    Listen(ObstacleGeneral::OnNeedChangePlayerLayer, &FlyingCharacter::SetSortingLayer);
    Listen(TreeObstacle::OnFoliageSlidingStarted, &FlyingCharacter::StartTreeSliding);
    Listen(VenomObstacle::OnCharacterInVenomPuddle, [this](const VenomInfo& venomInfo) {
        SetIsColliderEnabled(false);
        SetIsShadowVisible(false);
        SetFlyingVelocity(venomInfo.velocityInHole);
    });
    Listen(HoleObstacle::OnCharacterCollisedWithHole, [this] {
        isInCharacterReachLevel = true;
        OnReachedLevel.Raise();
    });
    Listen(HoleObstacle::OnCharacterInHole, [] { OnPenguinGoingStop.Raise(true); });
}

void FlyingCharacter::OnObstacleAnimationStarted(const ObstacleAnimationCollisionSettings& settings,
                                                 ObjectType collisedPart) {
    SetIsVenomSkinActive(false);
    // The incoming velocity is not kept for later, as ResumeMotion takes the outgoing one from the
    // finish record.
    SetFlyingVelocity({});
    SetIsColliderEnabled(settings.IsColliderEnabled());
    SetCurrentTrailType(settings.TrailType());
    SetIsShadowVisible(settings.IsShadowVisibleAtBeginState());
    SetIsPenguinVisible(settings.IsVisibleAtBeginState());
    SetCurrentFlyingCharacterState(settings.CharacterState());
    if (currentFlyingCharacterState == State::PrepareToBone)
        characterAnimationCache->PlayIdleAnimation();

    // What is left of an earlier glide would drag it out of the obstacle's grip.
    currentRelaxTime = relaxFlyingTrajectoryTime;
    // The assignment also lets go of a tweener still held from an earlier grip, so a new grip
    // replaces an old one.
    customTweenerSettings = std::make_shared<CustomTweenerSettings>(
        settings, GetTransform(), rotationTransform,
        CustomTweenerSettings::Callback(this, &FlyingCharacter::CustomTweenerEnded));
    VibrationManager::Instance()->PlayVibration(
        VibrationSettings::Instance()->GetVibrationPreCollision(collisedPart).startCollisonVibrationType);
    // Paired with the Raise(false) in OnObstacleAnimationFinished, which is sent when the finished
    // collision was with ObjectType::Sky.
    if (characterAnimationCache->PlayGryfAnimation(settings.AffectType()))
        OnGryfStartFlying.Raise(true);
}

// The argument has the same type as the object customTweenerSettings holds, so both flags are read
// before the reset, which may destroy that object.
void FlyingCharacter::CustomTweenerEnded(const CustomTweenerSettings& settings) {
    SetIsShadowVisible(settings.isShadowVisibleInEnd);
    SetIsPenguinVisible(settings.isPenguinVisibleInObstacle);
    customTweenerSettings.reset();
}

// ReturnToLevel has to run before ResumeMotion: it clears the trail, and ResumeMotion then picks
// the trail for the new flight. In the opposite order the new trail would be lost.
void FlyingCharacter::OnObstacleAnimationFinished(const FinishCollideAnimationSettings& record) {
    isNotPlayedPlayGroundReboundAnimation = true;
    // With the old peak forgotten, PrepareForLanding records a new peak and a new landing velocity
    // on the next arc.
    maxHeightPosition.reset();
    // From here on the fall uses the falling gravity even in the hit tutorial; see
    // UpdateFlyingState.
    isNoCollisedAfterKick = false;
    isAllowSwitchToStop = true;
    SquashAfter(record);
    VibrationManager::Instance()->PlayVibration(
        VibrationSettings::Instance()->GetVibrationInfoByType(record.collisionObjectType).startCollisonVibrationType);
    ReturnToLevel();
    CountCollision(record);

    const bool isInHole = record.collisionObjectType == ObjectType::ObstacleHole;
    if (isInHole)
        characterAnimationCache->PlayIdleAnimation();
    else
        ResumeMotion(record);
    // Comes after ResumeMotion, which switches the venom skin on or off for this very collision.
    SetIsPenguinVisible(!isInHole && !isVenomSkinActive);
    if (record.collisionObjectType == ObjectType::Sky)
        OnGryfStartFlying.Raise(false);
}

// The state that follows decides first. A release into Rolling, Sliding or BadStop uses the
// ToGroundRollingRebound row whatever the obstacle was, while a release into Flying looks up its
// row by the affect type.
void FlyingCharacter::SquashAfter(const FinishCollideAnimationSettings& record) {
    const State next = record.flyingStateAfterCollision;
    const bool isGrounded = next == State::Rolling || next == State::Sliding || next == State::BadStop;
    Squash(isGrounded ? ArrayExtention::FindBy(bounceSettings, &BounceSettings::bounceItemType,
                                               BounceItemType::ToGroundRollingRebound)
                      : BounceSettingsFor(record.colliderAffectType),
           record.neededVelocity);
}

void FlyingCharacter::ReturnToLevel() {
    customTweenerSettings.reset(); // a slow capture may be let go before it is over
    SetCurrentTrailType(TrailTypes::None);
    SetIsColliderEnabled(true);
    GetTransform()->SetParent(LevelManager::Instance()->GetTransform());
    // Local rotation is relative to the parent, so it is cleared after the penguin has moved under
    // the level.
    GetTransform()->SetLocalRotation({});
}

// Keeps a streak of positive collisions. Three in a row raise the event with 1, 2 and 3; a
// collision of another kind sets the count to 0, so the next positive one raises 1 again.
void FlyingCharacter::CountCollision(const FinishCollideAnimationSettings& record) {
    const bool isPositive = record.colliderAffectType == CollisionAffectType::AfterPositiveObstacle;
    if (isPositive) {
        if (OnFinishCollideWithObstacle.HasListeners())
            OnFinishCollideWithObstacle.Raise(++countPositiveCollide, GetTransform()->Position());
        ShowCollideAnnouncers(record.collisionObjectType, wasCollisedInLevel);
    } else {
        countPositiveCollide = 0;
    }
    // std::exchange hands back the old flag and stores true in one step, so the event goes out for
    // the first collision and not again while the flag stays set.
    if (!std::exchange(wasCollisedInLevel, true))
        StatsManager::AnalyticsStats().SendGameEvent("collision_first_kick", {{"value", isPositive ? 1 : 0}});
}

// Praise takes turns with silence.
void FlyingCharacter::ShowCollideAnnouncers(ObjectType collisionType, bool isFirst) {
    // Leaving here skips the flip at the end, so an excluded obstacle does not use up a turn of
    // praise or silence.
    if (ArrayExtention::ArrayContains(excludeAnnouncedGenerateType, collisionType) || !OnAnnounce.HasListeners())
        return;
    if (isFirst && !std::exchange(isNiceKickShowed, true))
        OnAnnounce.Raise(AnnouncerType::NiceKick);
    else if (isPreviousCollideAnnouncerShowed)
        OnAnnounce.Raise(AnnouncerType::None);
    else
        OnAnnounce.Raise(GameRandom().Value() < 0.5f ? AnnouncerType::Amazing : AnnouncerType::Cool);
    isPreviousCollideAnnouncerShowed = !isPreviousCollideAnnouncerShowed;
}

void FlyingCharacter::ResumeMotion(const FinishCollideAnimationSettings& record) {
    SetIsVenomSkinActive(record.colliderAffectType == CollisionAffectType::AfterVenom);
    SetFlyingVelocity(record.neededVelocity + RandomAddOn(record));
    MoveToNeededPosition(record);
    UpdateCharacterZRotation(flyingVelocity, false);
    ForceChangeFlyingCharacterState(record.flyingStateAfterCollision);
    if (currentFlyingCharacterState == State::Flying) {
        // The cache starts the clip and also returns the trail that belongs to it.
        SetCurrentTrailType(characterAnimationCache->PlayFlyAnimationByType(record.colliderAffectType));
        characterAnimation->Advance(0);
    }
    CameraController::Instance()->ShakeCamera(flyingVelocity);
    // Leaving an obstacle's bone, it has kept the bone's scale.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { GetTransform()->SetLocalScale(Vector3::One()); }, 0);
}

// Scatters the outgoing velocity of a planned hit if the record allows it, except after a correct
// hit sequence. With x corners -1 and 1, y corners 0 and 2 and a multiplier of 1.5, the add-on
// lies between (-1.5, 0) and (1.5, 3).
Vector2 FlyingCharacter::RandomAddOn(const FinishCollideAnimationSettings& record) const {
    if (!record.isAllowAddRandomToSpeed || !isCharacterInPredictedQueue)
        return {};
    const Ref<UpgradeManager> upgrades = UpgradeManager::Instance();
    if (upgrades->IsCorrectSequenceHit())
        return {};
    const Vector2 addOn{GameRandom().Range(xRandomLeftCorner, xRandomRightCorner),
                        GameRandom().Range(yRandomLeftCorner, yRandomRightCorner)};
    return addOn * upgrades->ObstaclesVeloctyMultiplier();
}

// A planned hit always ends at the planned point, so that the next one is met as planned too.
void FlyingCharacter::MoveToNeededPosition(const FinishCollideAnimationSettings& record) {
    // Starts from a clock that has run out, so the early returns below leave no glide active.
    currentRelaxTime = relaxFlyingTrajectoryTime;
    if (!record.neededPosition || !(isCharacterInPredictedQueue || record.isNeedTeleport))
        return;
    neededPositionAfterCollision = *record.neededPosition;
    if (record.isNeedTeleportImmediatelly) {
        GetTransform()->SetPosition(neededPositionAfterCollision);
        return;
    }
    // Restarts the clock, and UpdateRelaxation then closes the gap measured on the next line.
    currentRelaxTime = 0;
    deltaAfterCollision = neededPositionAfterCollision - GetTransform()->Position();
}

// Adds an equal share of the gap per unit of time on top of the normal flight, so the arc keeps
// its shape while it shifts. With a gap of 2 and a relax time of 0.5 s, a step of 0.1 s adds 0.4,
// and five such steps add the whole 2.
void FlyingCharacter::UpdateRelaxation(float deltaTime) {
    if (!IsRelaxing())
        return;
    currentRelaxTime += deltaTime;
    const Ref<Transform> transform = GetTransform();
    transform->SetPosition(transform->Position() + deltaAfterCollision * (deltaTime / relaxFlyingTrajectoryTime));
}

void FlyingCharacter::OnPlayerOverflyObstacle(Ref<ObstacleGeneral> obstacle) {
    // An obstacle already hit in this shot does not count as flown over. KickPenguin empties the
    // list, so it can count again in the next shot.
    if (currentFlyingCharacterState != State::Flying || ArrayExtention::ArrayContains(obstaclesHitInShot, obstacle))
        return;
    OnPlayerSuccessfullyOverflyObstacle.Raise(obstacle);
    obstacle->CharacterOverflyingSuccessfully();
}
