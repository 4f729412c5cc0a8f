/*
 * Works out the bounce off the chest separately from its effects: the velocity is computed by a
 * const method, while the state change plays the opening, records the chest and tells how the
 * penguin is affected. Validation covers the same part of the obstacle that both use.
 */
#include "obstacles/pickups/ChestObstacle.h"

#include "engine/scene/SceneObject.h"
#include "progression/stats/StatsManager.h"

using namespace engine;

void ChestObstacleAnimationCache::PlayChestCollisionAnimation() {
    PlayAnimation(ChestAnimation::Collision);
    // Queued behind the collision clip and not looped. PlayCollideAnimation would not do here,
    // since it goes back to the idle loop and the chest would seem shut again.
    AddAnimation(ChestAnimation::Opened, false);
    PlayFx(ChestFx::Take);
}

void ChestObstacle::Describe(Fields<ChestObstacle>& fields) {
    fields.Base<ObstacleGeneral>();
    fields.Add("obstacleAnimationCache", &ChestObstacle::obstacleAnimationCache).Required();
}

void ChestObstacle::Validate(ContentCheck& check) const {
    ObstacleGeneral::Validate(check);
    // The flight code picks either the factors or the constant velocity at run time, so both are
    // checked.
    RequireFactors(check, {ObjectType::ObstacleChest});
    RequireConstantVelocities(check, {ObjectType::ObstacleChest});
}

PreCalculatedCollisionWithObstacle
ChestObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    const Vector2 velocity = IsConstantVelocity() ? ConstantVelocityByGeneratedType(ObjectType::ObstacleChest)
                                                  : ReboundOnwards(collisionInfo);
    return CreatePrecalculatedInfo(collisionInfo, velocity, FlyingCharacterState::Flying, true,
                                   collisionInfo.Collision.point);
}

ObstacleGeneral::InteractionSettings ChestObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) {
    // A hit on another part returns the default settings before anything is played or recorded.
    if (hit.InParams.Part() != ObjectType::ObstacleChest)
        return {};

    obstacleAnimationCache->PlayChestCollisionAnimation();
    StatsManager::GameStats().SetIsGameChestGot(true);
    return {InteractionWithPenguinType::Instant, CollisionAffectType::AfterPositiveObstacle};
}
