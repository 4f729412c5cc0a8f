/*
 * Hides a meerkat while the penguin's x lies between two borders and shows it again once he is
 * outside. CheckObstacle drives this from the position alone; a hit plays no animation here.
 */
#include "obstacles/scenery/MeerkatObstacle.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void MeerkatObstacleAnimationCache::PlayInteractionAnimation(bool isShowed) {
    if (isShowed)
        PlayCollideAnimation(MeerkatAnimation::Appear);
    else
        PlayAnimation(MeerkatAnimation::Dissapear);
}

void MeerkatObstacle::Describe(Fields<MeerkatObstacle>& fields) {
    fields.Base<ObstacleGeneral>();
    fields.Add("obstacleAnimationCache", &MeerkatObstacle::obstacleAnimationCache).Required();
}

void MeerkatObstacle::Init(ObjectType generateType, LevelType currentLevelType) {
    ObstacleGeneral::Init(generateType, currentLevelType);
    isMeerkatShowed = true;
}

void MeerkatObstacle::CheckObstacle(Vector3 penguinPosition) {
    ObstacleGeneral::CheckObstacle(penguinPosition);
    const float offset = penguinPosition.x - GetTransform()->Position().x;
    const bool isSafe = offset < LeftBorderOffset() || offset > RightBorderOffset();
    // The exchange stores the new flag and returns the old one, so an animation plays only at a
    // change. With borders at -300 and 200, an offset of 100 hides the meerkat and 250 shows it;
    // an offset right on a border hides it.
    if (std::exchange(isMeerkatShowed, isSafe) != isSafe)
        obstacleAnimationCache->PlayInteractionAnimation(isSafe);
}

PreCalculatedCollisionWithObstacle
MeerkatObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    return PassThrough(collisionInfo);
}

ObstacleGeneral::InteractionSettings MeerkatObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle&) {
    return {.colliderDisableDuration = std::nullopt};
}
