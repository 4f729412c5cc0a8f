#pragma once

#include "engine/math/Vector.h"

// Turns the penguin's beak along its velocity. Turns are added up, so the angle never jumps from 180 to -180.
class PenguinRotationManager {
public:
    // The next angle is taken afresh from the heading.
    void ResetRotationSmooth() { isResetRotationSmooth = true; }
    // Whether the last velocity went to the right.
    bool IsFlipped() const { return isFliped; }
    // In degrees.
    float GetNewRotationVector(engine::Vector2 currentVelocity);

private:
    float TurnSign(engine::Vector2 velocity) const;

    bool isResetRotationSmooth = false;
    bool isFliped = false;
    engine::Vector2 prevVelocity;
    float outRotationAngle = 0;
};
