/*
 * Bounces the penguin back off the barrel and throws him onwards from the character. A hit on the
 * character starts a clip, the start of that clip raises OnBang, and the listener set in OnEnable
 * sends the obstacle back to its pool. The velocity is worked out in a const method that sets off
 * none of this.
 */
#include "obstacles/animals/DeadpoolObstacle.h"

#include "engine/scene/SceneObject.h"

using namespace engine;
using enum ObjectType;
using Interaction = ObstacleGeneral::InteractionWithPenguinType;

void DeadpoolObstacleAnimationCache::AnimationWasStart(DeadpoolAnimation type) {
    if (type != DeadpoolAnimation::CharacterCollision)
        return;
    // The particles start before OnBang is raised, because its listener sends the obstacle back to
    // its pool.
    PlayParticlesOnce(DeadpoolFx::Explode);
    OnBang.Raise();
}

void DeadpoolObstacle::Describe(Fields<DeadpoolObstacle>& fields) {
    fields.Base<ObstacleGeneral>();
    fields.Add("obstacleAnimationCache", &DeadpoolObstacle::obstacleAnimationCache).Required();
}

void DeadpoolObstacle::Validate(ContentCheck& check) const {
    ObstacleGeneral::Validate(check);
    // Both parts go through Rebound, which throws for a part without factors.
    RequireFactors(check, {ObstacleDeadpoolBarrel, ObstacleDeadpoolCharacter});
}

void DeadpoolObstacle::OnEnable() {
    ObstacleGeneral::OnEnable();
    Listen(obstacleAnimationCache->OnBang, &DeadpoolObstacle::SendReturnToPoolEvent);
}

PreCalculatedCollisionWithObstacle
DeadpoolObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    switch (collisionInfo.Part()) {
    case ObstacleDeadpoolCharacter: return Leave(collisionInfo, ReboundOnwards(collisionInfo));
    // The barrel leaves his state as it was, so a rolling penguin goes on rolling, led out towards
    // the side of the barrel that he touched.
    case ObstacleDeadpoolBarrel: return Leave(collisionInfo, ReboundBack(collisionInfo), collisionInfo.PlayerState);
    default: return Leave(collisionInfo, {});
    }
}

ObstacleGeneral::InteractionSettings
DeadpoolObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    switch (hit.InParams.Part()) {
    case ObstacleDeadpoolBarrel:
        obstacleAnimationCache->PlayCollideAnimation(DeadpoolAnimation::BarrelCollision);
        return {Interaction::Instant, CollisionAffectType::Neutral, ObstacleCollisionFXType::Horizontal};
    case ObstacleDeadpoolCharacter:
        // The bang puts it back in its pool at once. The finish is scheduled after that, and so is not dropped.
        obstacleAnimationCache->PlayCollideAnimation(DeadpoolAnimation::CharacterCollision);
        return {Interaction::Instant, CollisionAffectType::Bang, ObstacleCollisionFXType::Horizontal};
    default: return {};
    }
}
