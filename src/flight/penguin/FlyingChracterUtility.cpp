/*
 * Works out a flight in closed form, as a rise under one gravity followed by a fall under another.
 * PredictFlyingPositions samples both phases up to the landing and reports how long the rise took;
 * CalculateDownMovingVelocity needs that duration to find the speed during the fall.
 */
#include "flight/penguin/FlyingChracterUtility.h"

#include "core/utility/CommonUtility.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace FlyingChracterUtility {

namespace {

float FallingTime(float height, float verticalSpeed, float gravity) {
    // A flight that went up starts its fall at rest from the top: a height of 5 under a gravity of
    // -10 takes 1 second.
    if (verticalSpeed > 0)
        return std::sqrt(std::abs(2 * height / gravity));
    float smallerRoot = 0;
    float largerRoot = 0;
    // Solves g*t*t + 2*v*t - 2*h = 0 in absolute values. With g = 10, v = 5 and h = 10 the roots
    // are -2 and 1, and only the larger is a time ahead.
    const bool hasRoots = CommonUtility::SolveQuadraticEquation(std::abs(gravity), 2 * std::abs(verticalSpeed),
                                                                -2 * std::abs(height), smallerRoot, largerRoot);
    return hasRoots ? largerRoot : 0;
}

} // namespace

Vector3 CalculateFlyingOffset(Vector2 speed, float deltaTime, float currentGravityAcceleration) {
    return {speed.x * deltaTime, speed.y * deltaTime + 0.5f * currentGravityAcceleration * deltaTime * deltaTime, 0};
}

std::vector<Vector3> PredictFlyingPositions(Vector3 position, Vector2 flyVelocity, float& upMovingDuration,
                                            float gravityAccelerationUpMoving, float gravityAccelerationDownMoving) {
    const auto heightAfterRising = [&](float time) {
        return position.y + CalculateFlyingOffset(flyVelocity, time, gravityAccelerationUpMoving).y;
    };
    const float up = flyVelocity.y > 0 ? std::abs(flyVelocity.y / gravityAccelerationUpMoving) : 0;
    const float down = FallingTime(heightAfterRising(up), flyVelocity.y, gravityAccelerationDownMoving);
    const float total = up + down;
    upMovingDuration = up;

    std::vector<Vector3> points;
    points.reserve(static_cast<std::size_t>(CeilToInt(total / TIME_BETWEEN_PREDICTIONS)) + 2);
    for (float time = 0; time < total; time += TIME_BETWEEN_PREDICTIONS) {
        // The rise stops counting at up and the fall starts there. From y = 0 with a vertical
        // speed of 10 and gravities of -10 and -40, up is 1 and down 0.5; at 1.25 seconds the
        // height is 5 - 1.25 = 3.75.
        const float fall = CalculateFlyingOffset({}, Clamp(time - up, 0, down), gravityAccelerationDownMoving).y;
        points.emplace_back(position.x + flyVelocity.x * time, heightAfterRising(std::min(up, time)) + fall, 0);
    }
    points.emplace_back(position.x + flyVelocity.x * total, 0, 0);
    return points;
}

Vector2 CalculateDownMovingVelocity(Vector3 startPosition, Vector3 finishPosition, Vector2 velocity,
                                    float upMovingDuration, float gravityAccelerationDownMoving) {
    // The horizontal speed must not be zero, as it gives the time to the finish. From x = 0 to -15
    // at (-10, 10) with a rise of 1 second, 0.5 seconds of falling remain, and a gravity of -40
    // gives (-10, -20).
    const float fallingTime = std::abs((finishPosition.x - startPosition.x) / velocity.x) - upMovingDuration;
    return {velocity.x, std::min(velocity.y, 0.0f) + fallingTime * gravityAccelerationDownMoving};
}

} // namespace FlyingChracterUtility
