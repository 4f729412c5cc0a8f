#pragma once

#include "engine/math/Curve.h"

// The tuning of the penguin's motion.
namespace FCSettingsContainer {

// Both are negative.
struct GravityAccelerationsByHeight {
    static void Describe(engine::Fields<GravityAccelerationsByHeight>& fields);

    float gravityAccelerationUpMoving = 0;
    float gravityAccelerationDownMoving = 0;
};

// The settings at the slow and at the fast end of a range of speeds. Beyond the range they go on in a straight line.
template <class T>
struct MinAndMaxValueToLerp {
    using Setting = float T::*;

    // Where a value lies between the two ends; 0 when they are equal.
    float Factor(Setting setting, float value) const;
    float At(Setting setting, float factor) const;
    float At(Setting setting, float factor, Setting limit) const;

    T min;
    T max;
};

struct SlidingSettingsContainer {
    static void Describe(engine::Fields<SlidingSettingsContainer>& fields);

    float beginVelocity = 0;
    float slidingTime = 0;
    float slidingDistance = 0;
    float clampSlidingTimeValue = 0;
    float clampSlidingDistanceValue = 0;
};

struct RotateSettingsContainer {
    static void Describe(engine::Fields<RotateSettingsContainer>& fields);

    float beginVelocity = 0;
    float rotationTime = 0;
    float clampTimeValue = 0;
    float velocityInEndRolling = 0;
};

struct AnimationRotateSettingsContainer {
    static void Describe(engine::Fields<AnimationRotateSettingsContainer>& fields);

    float velocity = 0;
    float timeScale = 0;
    float clampTimeScaleValue = 0;
};

struct MinMaxSlidingSettings : MinAndMaxValueToLerp<SlidingSettingsContainer> {
    static void Describe(engine::Fields<MinMaxSlidingSettings>& fields);

    engine::Curve slidingDistanceCurve; // the share of the distance by the share of the time
};

struct MinMaxRotateSettings : MinAndMaxValueToLerp<RotateSettingsContainer> {
    static void Describe(engine::Fields<MinMaxRotateSettings>& fields);

    engine::Curve rollingDistanceCurve; // from the first speed to the last, by the share of the time
};

struct MinMaxAnimationRotateSettings : MinAndMaxValueToLerp<AnimationRotateSettingsContainer> {
    static void Describe(engine::Fields<MinMaxAnimationRotateSettings>& fields);
};

} // namespace FCSettingsContainer
