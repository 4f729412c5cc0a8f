/*
 * Lets the penguin fly through the coin, pays him, shows a puff and gives the coin back to its
 * pool.
 */
#include "obstacles/pickups/CoinObstacle.h"

#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "engine/scene/SceneObject.h"
#include "progression/bats/BitManager.h"
#include "progression/stats/StatsManager.h"

using namespace engine;

PreCalculatedCollisionWithObstacle
CoinObstacle::RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const {
    return PassThrough(collisionInfo);
}

ObstacleGeneral::InteractionSettings CoinObstacle::ChangeObstacleState(const PreCalculatedCollisionWithObstacle&) {
    // The multiplier is itself the amount: at 2, one coin adds 2.
    StatsManager::CommonStats().AddCoins(BitManager::Instance()->GetBoosterMultiplier(BitBoosterType::IngameCoins));
    // Played through the manager in world space at the coin's position, which is read before the
    // coin goes back to the pool.
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::COIN_PUFF, GetTransform()->Position(), {}, {},
                                                      TransformMode::World);
    SendReturnToPoolEvent();
    return {.colliderDisableDuration = std::nullopt};
}
