/*
 * Throws the penguin off a palm at fixed velocities and picks the palm's animation by the height
 * of the hit. RecalculateFlyingVelocity chooses the velocity by part and level type, whatever the
 * incoming speed; ChangeObstacleState then plays the animation and returns the kind of effect. Two
 * height tables are in use: the animation cache holds the one for the trunk, the obstacle the one
 * for other parts.
 */
#include "obstacles/scenery/PalmObstacle.h"

#include "engine/scene/SceneObject.h"
#include "level/LevelManager.h"

using namespace engine;

void PalmObstacleAnimationCache::Describe(Fields<PalmObstacleAnimationCache>& fields) {
    fields.Base<BaseObstacleAnimationCache>();
    fields.Add("palmTrunkCollisionSettings", &PalmObstacleAnimationCache::palmTrunkCollisionSettings);
}

PalmAnimation PalmObstacleAnimationCache::GetAnimationTypeByPenguinPosition(Vector3 collisionPosition) const {
    return PalmTrunkCollisionSettings::Pick(palmTrunkCollisionSettings, collisionPosition.y);
}

void PalmObstacle::Describe(Fields<PalmObstacle>& fields) {
    using Self = PalmObstacle;
    fields.Base<ObstacleGeneral>();
    fields.Add("obstacleAnimationCache", &Self::obstacleAnimationCache).Required();
    fields.Add("palmTrunkCollisionSettings", &Self::palmTrunkCollisionSettings);
    fields.Add("constVel", &Self::constVel);
    fields.Add("constTopVel", &Self::constTopVel);
    fields.Add("constFruitVel", &Self::constFruitVel);
}

void PalmObstacle::Validate(ContentCheck& check) const {
    ObstacleGeneral::Validate(check);
    // An x of 0 fails too, as it would give the penguin no sideways speed away from the palm.
    check.Require(constVel.x > 0 && constTopVel.x > 0, "kicks only go left, so the palm must throw to the right");
    check.Require(static_cast<bool>(ColliderByType(ObjectType::EndLevel)),
                  "the palm needs a collider that ends the level");
}

// Upgrades do not touch these velocities.
PreCalculatedCollisionWithObstacle
PalmObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    const ObjectType part = collisionInfo.Part();
    Vector2 velocity = part == ObjectType::ObstaclePalmTrunk ? constVel : constTopVel;
    // The level type outweighs the part: in a fruit level the trunk and the top give the same
    // velocity.
    if (LevelManager::Instance()->CurrentLevelType() == LevelType::Fruits)
        velocity = constFruitVel;
    return {collisionInfo, {velocity, collisionInfo.PlayerState, true, OutPositionByGeneratedType(part)}};
}

ObstacleGeneral::InteractionSettings PalmObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    // RecalculateFlyingVelocity passes the incoming state on unchanged, so this tests how the
    // penguin arrived.
    if (hit.OutParams.PlayerState != FlyingCharacterState::Flying)
        obstacleAnimationCache->PlayFultureFx();

    const Vector3 point = hit.InParams.Collision.point;
    obstacleAnimationCache->PlayCollideAnimation(
        hit.InParams.Part() == ObjectType::ObstaclePalmTrunk
            ? obstacleAnimationCache->GetAnimationTypeByPenguinPosition(point)
            : PalmTrunkCollisionSettings::Pick(palmTrunkCollisionSettings, point.y));
    return {InteractionWithPenguinType::Instant, CollisionAffectType::Neutral, ObstacleCollisionFXType::TreeCollision};
}
