/*
 * Turns a stream of velocities into a running angle by adding the signed turn since the previous
 * one, or starts over from the heading after a reset.
 */
#include "flight/penguin/PenguinRotationManager.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float MIN_SPEED_TO_FLIP = 0.1f;
constexpr float SAME_VELOCITY_SQUARED = 1e-10f;

// A zero vector is at a right angle to everything.
float Angle(Vector2 a, Vector2 b) {
    // Rounding can push the product of two unit vectors just past 1, where acos gives no number.
    return std::acos(Clamp(Dot(a.Normalized(), b.Normalized()), -1, 1)) * RADIANS_TO_DEGREES;
}

} // namespace

float PenguinRotationManager::GetNewRotationVector(Vector2 currentVelocity) {
    isFliped = currentVelocity.x > MIN_SPEED_TO_FLIP;
    if (isResetRotationSmooth) {
        isResetRotationSmooth = false;
        // With both velocities equal, the turn added below is zero and the fresh angle stands:
        // (-1, 1) gives 135 + 180 = 315.
        prevVelocity = currentVelocity;
        // The penguin is drawn facing left.
        outRotationAngle = std::atan2(currentVelocity.y, currentVelocity.x) * RADIANS_TO_DEGREES + (isFliped ? 0 : 180);
    }
    outRotationAngle += TurnSign(currentVelocity) * Angle(prevVelocity, currentVelocity);
    prevVelocity = currentVelocity;
    return outRotationAngle;
}

float PenguinRotationManager::TurnSign(Vector2 velocity) const {
    if ((velocity - prevVelocity).SquaredLength() < SAME_VELOCITY_SQUARED)
        return 0;
    // The first vector is the new velocity turned a quarter clockwise. Going from (-1, 0) to (-1,
    // 1) it is (1, 1), 135 degrees from the old one, so the turn is clockwise.
    const bool isClockwise = Angle({velocity.y, -velocity.x}, prevVelocity) >= 90;
    const bool wasLevel = Angle({Sign(velocity.x), 0}, prevVelocity) == 0;
    return isClockwise || wasLevel ? -1 : 1;
}
