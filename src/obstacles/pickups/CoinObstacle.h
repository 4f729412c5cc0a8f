/*
 * Declares an obstacle that does not deflect the penguin and reacts only when touched.
 */
#pragma once

#include "obstacles/ObstacleGeneral.h"

// Collected in passing.
class CoinObstacle : public ObstacleGeneral {
public:
    PreCalculatedCollisionWithObstacle
    RecalculateFlyingVelocity(const CollisionWithObstacleInfo& collisionInfo) const override;
    // Left empty on purpose: flying over a coin without touching it has no effect.
    void CharacterOverflyingSuccessfully() override {}

protected:
    InteractionSettings ChangeObstacleState(const PreCalculatedCollisionWithObstacle& hit) override;
};
