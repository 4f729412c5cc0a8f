/*
 * Moves the penguin through the air, from the kick to the moments before it lands.
 * UpdateFlyingState applies gravity for each frame and then lets PrepareForLanding decide whether
 * to play the bracing clip or begin the early squash, both timed by the predicted path. That path
 * comes from RecalculatePredictions and must hold at least one point, since its last one is taken
 * as the landing place.
 */
#include "flight/penguin/FlyingCharacter.h"

#include "engine/scene/SceneObject.h"
#include "flight/animation/FlyingCharacterAnimationCache.h"
#include "flight/camera/CameraController.h"
#include "flight/looks/FlyingCharacterBounceComponent.h"
#include "flight/penguin/FlyingChracterUtility.h"
#include "level/LevelManager.h"
#include "obstacles/terrain/GroundObstacle.h"
#include "progression/tutorial/TutorialManager.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float BRACING_TIME = 0.2f;        // seconds before a landing
constexpr std::size_t SHORT_HOP_POINTS = 5; // a predicted path no longer than this needs no bracing
// Keeps a slow landing from getting a squash of almost nothing.
constexpr float MIN_REBOUND_SQUASH = 0.1f;
constexpr float MAX_DEPTH_UNDER_GROUND = 20;

} // namespace

void FlyingCharacter::KickPenguin(Vector2 kickVelocity) {
    isNoCollisedAfterKick = true;
    // Obstacles hit in the last shot may count as flown over again.
    obstaclesHitInShot.clear();
    penguinRotationManager.ResetRotationSmooth();
    SetFlyingVelocity(kickVelocity);
    SetCurrentFlyingCharacterState(FlyingCharacterState::Flying);
    SetCurrentTrailType(characterAnimationCache->PlayFlyAnimationByType(CollisionAffectType::Kick));
    CameraController::Instance()->ShakeCamera(kickVelocity);
    Squash(BounceSettingsFor(CollisionAffectType::Kick), kickVelocity);
}

void FlyingCharacter::RecalculatePredictions() {
    // During a glide the penguin has yet to reach its planned position. The path is laid from
    // there, since one laid from the current position would be off by the rest of the gap.
    const Vector3 start = IsRelaxing() ? neededPositionAfterCollision : GetTransform()->Position();
    float upMovingDuration = 0;
    predictedCharacterPositions = FlyingChracterUtility::PredictFlyingPositions(
        start, flyingVelocity, upMovingDuration, GravityAccelerationUpMoving(), GravityAccelerationDownMoving());
}

void FlyingCharacter::EnterFlying(FlyingCharacterState previous) {
    // Lets PrepareForLanding play the bracing clip once more in this flight.
    isNotAllowedPlayGroundCollisionAnimation = false;
    // KickPenguin and ResumeMotion choose a flying clip themselves, after their state change; a
    // flight that follows GryfFlying gets its clip here.
    if (previous == FlyingCharacterState::GryfFlying)
        characterAnimationCache->PlayFlyAnimationByType(CollisionAffectType::Neutral);
    SetIsMoveableColliderParent(true);
    SetIsColliderEnabled(true);
    SetIsShadowVisible(true);
}

void FlyingCharacter::UpdateFlyingState(float deltaTime) {
    // The tutorial's first arc keeps to the dots, which are drawn with the rising gravity alone.
    const bool usesRisingGravity =
        flyingVelocity.y > 0 || (isNoCollisedAfterKick && TutorialManager::Instance()->IsHitTutorialActive());
    const float acceleration = usesRisingGravity ? GravityAccelerationUpMoving() : GravityAccelerationDownMoving();
    // Uses the velocity from the start of the step, so it must come before the update on the next
    // line.
    const Vector3 offset = FlyingChracterUtility::CalculateFlyingOffset(flyingVelocity, deltaTime, acceleration);
    SetFlyingVelocity(flyingVelocity + Vector2(0, acceleration * deltaTime));
    UpdateCharacterZRotation(flyingVelocity, false);
    Move(offset.XY());
    PrepareForLanding();
}

void FlyingCharacter::PrepareForLanding() {
    const Vector3 position = GetTransform()->Position();
    // Runs once per arc, on the first falling frame. The landing speed follows from the height of
    // the peak above y = 0 as the root of 2gh: a gravity of -10 and a peak at 5 give a vertical
    // speed of -10.
    if (!maxHeightPosition && flyingVelocity.y <= 0) {
        maxHeightPosition = position.y;
        velocityInEnd = {flyingVelocity.x, -std::sqrt(std::abs(2 * GravityAccelerationDownMoving() * position.y))};
    }

    // Not a number in a vertical flight, which therefore does neither of these.
    const float timeToLanding = std::abs((predictedCharacterPositions.back().x - position.x) / flyingVelocity.x);
    // With the landing 3 units ahead and a horizontal speed of 20, 0.15 s remain and the clip
    // starts. The flag then stops it from restarting on each later frame.
    if (!isNotAllowedPlayGroundCollisionAnimation && predictedCharacterPositions.size() > SHORT_HOP_POINTS &&
        timeToLanding <= BRACING_TIME && flyingVelocity.y < 0) {
        characterAnimationCache->PlayPreGroundCollisionAnimation();
        isNotAllowedPlayGroundCollisionAnimation = true;
    }
    if (isNotPlayedPlayGroundReboundAnimation && timeToLanding <= timePreCollisionToStartBounce)
        AnticipateRebound();
}

// The squash starts early so as to be deepest at the ground, unless the penguin is about to drop into the hole.
void FlyingCharacter::AnticipateRebound() {
    const Ref<LevelManager> level = LevelManager::Instance();
    const Vector3 landing = predictedCharacterPositions.back();
    const Ref<ObstacleGeneral> hole = level->ObstacleHole();
    const float distanceToHole = hole ? std::abs(landing.x - hole->GetTransform()->Position().x) : 0;
    if (distanceToHole < distanceToHoleNotBounce)
        return;

    // Set after the hole test, so a landing too near the hole leaves the flag up and is tested
    // again on the next frame.
    isNotPlayedPlayGroundReboundAnimation = false;
    const Ref<GroundObstacle> ground = level->SharedGroundObstacle();
    // Asks the ground in advance, with a collision made up at the landing point, what state the
    // penguin would come out in. Only a rebound into Flying gets the early squash.
    const CustomCollision2D collision(landing, ground->ColliderByType(ObjectType::Ground));
    const auto outcome = ground->RecalculateFlyingVelocity({collision, velocityInEnd, currentFlyingCharacterState});
    if (outcome.OutParams.PlayerState != FlyingCharacterState::Flying)
        return;
    // With limits of 5 and 25, a landing speed of 15 gives 0.5. A speed of 6 gives 0.05, which is
    // raised to 0.1 below.
    const float factor =
        InverseLerp(minGroundBounceSpeedMaginute, maxGroundBounceSpeedMaginute, velocityInEnd.Length());
    bounceComponent->StartBounce(BounceItemType::GroundRebounce, std::max(factor, MIN_REBOUND_SQUASH), false);
}

// Catches a penguin that has slipped through the ground between two casts.
void FlyingCharacter::CorrectGroundPosition() {
    if (currentFlyingCharacterState == FlyingCharacterState::Flying && flyingVelocity.y < 0 &&
        GetTransform()->Position().y < -MAX_DEPTH_UNDER_GROUND)
        GetTransform()->SetPosition(predictedCharacterPositions.back());
}
