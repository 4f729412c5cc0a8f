/*
 * Throws the penguin onwards from the snake, either at a fixed velocity or by a rebound from his
 * own, then counts the hit for missions and plays the throw.
 */
#include "obstacles/animals/SnakeObstacle.h"

#include "engine/scene/SceneObject.h"
#include "progression/missions/MissionType.h"

using namespace engine;

void SnakeObstacle::Describe(Fields<SnakeObstacle>& fields) {
    fields.Base<ObstacleGeneral>();
    fields.Add("obstacleAnimationCache", &SnakeObstacle::obstacleAnimationCache).Required();
}

void SnakeObstacle::Validate(ContentCheck& check) const {
    ObstacleGeneral::Validate(check);
    RequireFactors(check, {ObjectType::ObstacleSnake});
    // Both sets of values are required because IsConstantVelocity decides between them at the time
    // of the hit.
    RequireConstantVelocities(check, {ObjectType::ObstacleSnake});
}

PreCalculatedCollisionWithObstacle
SnakeObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    return Leave(collisionInfo, IsConstantVelocity() ? ConstantVelocityByGeneratedType(ObjectType::ObstacleSnake)
                                                     : ReboundOnwards(collisionInfo));
}

ObstacleGeneral::InteractionSettings SnakeObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    // Other parts return before the mission count, so only a touch of the snake part adds
    // progress.
    if (hit.InParams.Part() != ObjectType::ObstacleSnake)
        return {};

    AddMissionProgress(MissionType::HitSnakes);
    obstacleAnimationCache->PlayCollideAnimation(SnakeAnimation::Throw);
    return {InteractionWithPenguinType::Instant, CollisionAffectType::AfterPositiveObstacle};
}
