#pragma once

#include "engine/math/Vector.h"

#include <vector>

// The ballistics that the penguin and the track generator share. The track runs towards negative x, the ground is at
// y = 0, and both gravities are negative.
namespace FlyingChracterUtility {

constexpr float TIME_BETWEEN_PREDICTIONS = 0.1f; // seconds

engine::Vector3 CalculateFlyingOffset(engine::Vector2 speed, float deltaTime, float currentGravityAcceleration);

// The start, a point every TIME_BETWEEN_PREDICTIONS, and last the landing. The points of a flight that starts
// downwards fall as if from rest; only its landing counts the speed it began with.
std::vector<engine::Vector3> PredictFlyingPositions(engine::Vector3 position, engine::Vector2 flyVelocity,
                                                    float& upMovingDuration, float gravityAccelerationUpMoving,
                                                    float gravityAccelerationDownMoving);

// The velocity on the way down, where the flight passes the finish's x.
engine::Vector2 CalculateDownMovingVelocity(engine::Vector3 startPosition, engine::Vector3 finishPosition,
                                            engine::Vector2 velocity, float upMovingDuration,
                                            float gravityAccelerationDownMoving);

constexpr float CalculateXOffsetForDuration(engine::Vector2 flyVel, float duration) {
    return flyVel.x * duration;
}

} // namespace FlyingChracterUtility
