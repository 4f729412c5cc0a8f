/*
 * Turns a landing into a bounce, a roll or a bad stop, and raises the events for dirt and tracks.
 * RecalculateFlyingVelocity first gets the bounce from VelocityAfterGroundCollision, then
 * StateAfterGroundCollision judges landing and bounce together. Both reckon with the gravity of
 * the rising penguin, so their heights agree. They need LevelManager to have a current flying
 * character.
 */
#include "obstacles/terrain/GroundObstacle.h"

#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "engine/scene/SceneObject.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"

#include <cmath>

using namespace engine;

namespace {

float RisingGravity() {
    return std::abs(LevelManager::Instance()->CurrentFlyingCharacter()->GravityAccelerationUpMoving());
}

} // namespace

void GroundObstacle::Describe(Fields<GroundObstacle>& fields) {
    using Self = GroundObstacle;
    fields.Base<ObstacleGeneral>();
    fields.Add("reverseGravityGroundInVelocitCoof", &Self::reverseGravityGroundInVelocitCoof);
    fields.Add("groundXSpeedAffectorCoof", &Self::groundXSpeedAffectorCoof);
    fields.Add("maxHeightFlyingAfterGroundCollision", &Self::maxHeightFlyingAfterGroundCollision);
    fields.Add("minAngleOfBadStop", &Self::minAngleOfBadStop);
    fields.Add("maxHeightToEndFlyingState", &Self::maxHeightToEndFlyingState);
}

void GroundObstacle::OnEnable() {
    ObstacleGeneral::OnEnable();
    Listen(FlyingCharacter::OnFlyingCharacterStateChanged,
           &GroundObstacle::FlyingCharacter_OnFlyingCharacterStateChanged);
}

void GroundObstacle::UpdateGround(float playerXposition) {
    GetTransform()->SetPosition({playerXposition, 0, 0});
}

// Upgrades do not touch a bounce.
PreCalculatedCollisionWithObstacle
GroundObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    const Vector2 landing = collisionInfo.Velocity;
    // Only a flying penguin on his way down can land; a roll or a rise gives an outcome with
    // WasCollide false.
    if (collisionInfo.PlayerState != FlyingCharacterState::Flying || landing.y >= 0)
        return {collisionInfo, {{}, FlyingCharacterState::Flying, false}};

    const Vector2 bounce = VelocityAfterGroundCollision(landing);
    return {collisionInfo, {bounce, StateAfterGroundCollision(landing, bounce), true}};
}

Vector2 GroundObstacle::VelocityAfterGroundCollision(Vector2 inVelocity) const {
    // A rise to height h needs a speed of sqrt(2gh): with a gravity of 1250 and the default 400
    // that is 1000. By the defaults, a landing at (1000, -800) leaves at (850, 560). BounceHeight
    // works out the same bounce in heights, with the share squared, so change the two together.
    const float greatestRise = std::sqrt(2 * RisingGravity() * maxHeightFlyingAfterGroundCollision);
    return {inVelocity.x * (1 - groundXSpeedAffectorCoof),
            Clamp(std::abs(inVelocity.y * reverseGravityGroundInVelocitCoof), 0, greatestRise)};
}

FlyingCharacterState GroundObstacle::StateAfterGroundCollision(Vector2 inVelocity, Vector2 outVelocity) const {
    // The angle is measured from the horizontal in the direction of flight: (100, -800) is about
    // 83 degrees down, over the default 80. In a fruit level the angle does not matter, and each
    // landing is a BadStop.
    if (LevelManager::Instance()->CurrentLevelType() == LevelType::Fruits ||
        AngleBetween({Sign(inVelocity.x), 0}, inVelocity) > minAngleOfBadStop)
        return FlyingCharacterState::BadStop;

    // The height that the bounce can reach. With a gravity of 1250, a speed of 560 gives about
    // 125, which is a roll by the default limit of 200; 840 gives about 282, and he flies on.
    const float height = outVelocity.y * outVelocity.y / (2 * RisingGravity());
    return height > maxHeightToEndFlyingState ? FlyingCharacterState::Flying : FlyingCharacterState::Rolling;
}

ObstacleGeneral::InteractionSettings
GroundObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    if (hit.OutParams.PlayerState == FlyingCharacterState::Flying)
        OnNeedGroundDirt.Raise(hit.InParams.Collision.point.x);
    return {.interactionWithPenguin = InteractionWithPenguinType::Instant,
            .collisionAffectType = CollisionAffectType::Ground,
            .fxType = ObstacleCollisionFXType::Dust,
            .colliderDisableDuration = std::nullopt};
}

// The effect type and the height of the hit are ignored: the particles appear at y 0, where
// UpdateGround keeps the ground.
void GroundObstacle::PlayFXCollision(ObstacleCollisionFXType, Vector3 collisionPosition) {
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::PENGUIN_COLLISION,
                                                      {collisionPosition.x, 0, 0}, {}, {}, TransformMode::World);
}

void GroundObstacle::FlyingCharacter_OnFlyingCharacterStateChanged(FlyingCharacterState previous,
                                                                   FlyingCharacterState current) {
    const bool leavesTrack = current == FlyingCharacterState::Sliding || current == FlyingCharacterState::Rolling;
    // A change from rolling to sliding raises a start without an end; the same state again raises
    // an end and then a start.
    if (!leavesTrack || previous == current)
        OnStartDrawingDecauls.Raise(false, 0);
    if (leavesTrack)
        OnStartDrawingDecauls.Raise(true, LevelManager::Instance()->CurrentFlyingCharacterPosition().x);
}
