/*
 * Hands a hit on a bush to PassThrough and shakes the bush according to the part that was hit.
 */
#include "obstacles/scenery/BushObstacle.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

constexpr float SHAKE_PAUSE = 1; // seconds

} // namespace

void BushObstacle::Describe(Fields<BushObstacle>& fields) {
    fields.Base<ObstacleGeneral>();
    // Required, as ChangeObstacleState uses it without a null check.
    fields.Add("obstacleAnimationCache", &BushObstacle::obstacleAnimationCache).Required();
}

PreCalculatedCollisionWithObstacle
BushObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    return PassThrough(collisionInfo);
}

ObstacleGeneral::InteractionSettings BushObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    // A hit on another part plays no animation here, but the pause of one second is returned all
    // the same.
    if (hit.InParams.Part() == ObjectType::FakeObstacleBushWeak)
        obstacleAnimationCache->PlayCollideAnimation(BushAnimation::WeakCollsion);
    else if (hit.InParams.Part() == ObjectType::FakeObstacleBushStrong)
        obstacleAnimationCache->PlayCollideAnimation(BushAnimation::StringCollision);
    return {.colliderDisableDuration = SHAKE_PAUSE};
}
