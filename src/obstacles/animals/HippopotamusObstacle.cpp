/*
 * Bounces the penguin onwards from the hippo's head or body and plays the matching reaction. The
 * velocity is worked out first in a const method, and the clip and effects are chosen separately,
 * so both must recognise the same two parts.
 */
#include "obstacles/animals/HippopotamusObstacle.h"

#include "engine/scene/SceneObject.h"

using namespace engine;
using enum ObjectType;
using Interaction = ObstacleGeneral::InteractionWithPenguinType;

void HippopotamusObstacle::Describe(Fields<HippopotamusObstacle>& fields) {
    fields.Base<ObstacleGeneral>();
    fields.Add("obstacleAnimationCache", &HippopotamusObstacle::obstacleAnimationCache).Required();
}

void HippopotamusObstacle::Validate(ContentCheck& check) const {
    ObstacleGeneral::Validate(check);
    // These are the two parts that go through ReboundOnwards; another springy part needs its
    // factors required here too.
    RequireFactors(check, {ObstacleHippoHead, ObstacleHippoBody});
}

PreCalculatedCollisionWithObstacle
HippopotamusObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    const bool isSpringy = collisionInfo.Part() == ObstacleHippoHead || collisionInfo.Part() == ObstacleHippoBody;
    // Any other part leaves the penguin with zero velocity.
    return Leave(collisionInfo, isSpringy ? ReboundOnwards(collisionInfo) : Vector2{});
}

ObstacleGeneral::InteractionSettings
HippopotamusObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    switch (hit.InParams.Part()) {
    case ObstacleHippoHead: obstacleAnimationCache->PlayCollideAnimation(HippopotamusAnimation::HeadCollision); break;
    case ObstacleHippoBody: obstacleAnimationCache->PlayCollideAnimation(HippopotamusAnimation::BodyCollision); break;
    // No clip and default settings for the parts that do not spring.
    default: return {};
    }
    return {Interaction::Instant, CollisionAffectType::AfterPositiveObstacle, ObstacleCollisionFXType::Horizontal};
}
