#pragma once

#include "flight/collision/CustomCollision2D.h"
#include "flight/penguin/FlyingCharacterState.h"
#include "obstacles/records/CollisionAffectType.h"

#include <optional>

// Where and how the penguin hit an obstacle.
struct CollisionWithObstacleInfo {
    ObjectType Part() const { return Collision.colliderInfo.colliderType; }

    CustomCollision2D Collision;
    engine::Vector2 Velocity;
    FlyingCharacterState PlayerState = FlyingCharacterState::None;
};

// How the penguin leaves it.
struct CollisonWithObstacleOutInfo {
    CollisonWithObstacleOutInfo(engine::Vector2 outVelocity, FlyingCharacterState state, bool wasCollide,
                                std::optional<engine::Vector3> lastPosition = {})
        : Velocity(outVelocity), PlayerState(state), WasCollide(wasCollide) {
        if (lastPosition)
            Position = lastPosition->XY();
    }

    // Replaces the previous one.
    void AddAffectType(CollisionAffectType affectType) { AffectType = affectType; }

    engine::Vector2 Velocity;
    std::optional<engine::Vector2> Position;
    FlyingCharacterState PlayerState;
    bool WasCollide; // false: the hit has no effect at all
    CollisionAffectType AffectType = CollisionAffectType::None;
};

// A hit with its outcome, worked out as it happens or when the track is laid.
struct PreCalculatedCollisionWithObstacle {
    CollisionWithObstacleInfo InParams;
    CollisonWithObstacleOutInfo OutParams;
};
