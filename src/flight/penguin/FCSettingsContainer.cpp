/*
 * Turns two sets of tuning values, a slow and a fast one, into the values for a speed between or
 * beyond them. A caller first gets a factor from one setting with Factor, then reads the other
 * settings at that factor with At. The Describe methods name the fields for loading.
 */
#include "flight/penguin/FCSettingsContainer.h"

#include "engine/data/Fields.h"
#include "engine/math/Scalar.h"

using namespace engine;

namespace FCSettingsContainer {

// With beginVelocity 1000 and 2000, a value of 1750 gives 0.75 and 2500 gives 1.5. Ends in falling
// order work too, since both differences change sign. Equal ends would divide by zero, so they
// give 0, the min end.
template <class T>
float MinAndMaxValueToLerp<T>::Factor(Setting setting, float value) const {
    const float range = max.*setting - min.*setting;
    return range == 0 ? 0 : (value - min.*setting) / range;
}

template <class T>
float MinAndMaxValueToLerp<T>::At(Setting setting, float factor) const {
    return LerpUnclamped(min.*setting, max.*setting, factor);
}

// The bounds come from a second setting, its min as the floor and its max as the ceiling, so min
// must not exceed max there. With limits 0.5 and 3.5, the 4 above becomes 3.5.
template <class T>
float MinAndMaxValueToLerp<T>::At(Setting setting, float factor, Setting limit) const {
    return Clamp(At(setting, factor), min.*limit, max.*limit);
}

// The template bodies are in this source file, so each settings type needs its line here, or its
// users won't link.
template struct MinAndMaxValueToLerp<SlidingSettingsContainer>;
template struct MinAndMaxValueToLerp<RotateSettingsContainer>;
template struct MinAndMaxValueToLerp<AnimationRotateSettingsContainer>;

void GravityAccelerationsByHeight::Describe(Fields<GravityAccelerationsByHeight>& fields) {
    fields.Add("gravityAccelerationUpMoving", &GravityAccelerationsByHeight::gravityAccelerationUpMoving);
    fields.Add("gravityAccelerationDownMoving", &GravityAccelerationsByHeight::gravityAccelerationDownMoving);
}

void SlidingSettingsContainer::Describe(Fields<SlidingSettingsContainer>& fields) {
    fields.Add("beginVelocity", &SlidingSettingsContainer::beginVelocity);
    fields.Add("slidingTime", &SlidingSettingsContainer::slidingTime);
    fields.Add("slidingDistance", &SlidingSettingsContainer::slidingDistance);
    fields.Add("clampSlidingTimeValue", &SlidingSettingsContainer::clampSlidingTimeValue);
    fields.Add("clampSlidingDistanceValue", &SlidingSettingsContainer::clampSlidingDistanceValue);
}

void RotateSettingsContainer::Describe(Fields<RotateSettingsContainer>& fields) {
    fields.Add("beginVelocity", &RotateSettingsContainer::beginVelocity);
    fields.Add("rotationTime", &RotateSettingsContainer::rotationTime);
    fields.Add("clampTimeValue", &RotateSettingsContainer::clampTimeValue);
    fields.Add("velocityInEndRolling", &RotateSettingsContainer::velocityInEndRolling);
}

void AnimationRotateSettingsContainer::Describe(Fields<AnimationRotateSettingsContainer>& fields) {
    fields.Add("velocity", &AnimationRotateSettingsContainer::velocity);
    fields.Add("timeScale", &AnimationRotateSettingsContainer::timeScale);
    fields.Add("clampTimeScaleValue", &AnimationRotateSettingsContainer::clampTimeScaleValue);
}

void MinMaxSlidingSettings::Describe(Fields<MinMaxSlidingSettings>& fields) {
    fields.Add("min", &MinMaxSlidingSettings::min);
    fields.Add("max", &MinMaxSlidingSettings::max);
    fields.Add("slidingDistanceCurve", &MinMaxSlidingSettings::slidingDistanceCurve);
}

void MinMaxRotateSettings::Describe(Fields<MinMaxRotateSettings>& fields) {
    fields.Add("min", &MinMaxRotateSettings::min);
    fields.Add("max", &MinMaxRotateSettings::max);
    fields.Add("rollingDistanceCurve", &MinMaxRotateSettings::rollingDistanceCurve);
}

void MinMaxAnimationRotateSettings::Describe(Fields<MinMaxAnimationRotateSettings>& fields) {
    fields.Add("min", &MinMaxAnimationRotateSettings::min);
    fields.Add("max", &MinMaxAnimationRotateSettings::max);
}

} // namespace FCSettingsContainer
