/*
 * Binds the rows of the penguin's animation tables to the field names used in content. Rows that
 * take part in a random pick also describe their RandomWeightable base, so that the inherited
 * fields are read along with their own. Each string has to match the content, whatever the member
 * is called.
 */
#include "flight/animation/FlyingCharacterAnimationRecords.h"

#include "engine/data/Fields.h"

using namespace engine;

void FlyingCharacterAnimationEventSettings::Describe(Fields<FlyingCharacterAnimationEventSettings>& fields) {
    fields.Add("animationEventType", &FlyingCharacterAnimationEventSettings::animationEventType);
    fields.Add("animationEventName", &FlyingCharacterAnimationEventSettings::animationEventName).Required();
}

void AnimationLoopedContainer::Describe(Fields<AnimationLoopedContainer>& fields) {
    fields.Add("animationType", &AnimationLoopedContainer::animationType);
    fields.Add("isLooped", &AnimationLoopedContainer::isLooped);
}

void RotateAnimationWeightable::Describe(Fields<RotateAnimationWeightable>& fields) {
    fields.Add("animation", &RotateAnimationWeightable::animation);
    fields.Base<RandomWeightable>();
}

// An empty sequence would leave nothing to set, which is why the steps are required.
void AnimationSequenceWeightable::Describe(Fields<AnimationSequenceWeightable>& fields) {
    fields.Base<RandomWeightable>();
    fields.Add("sequenceList", &AnimationSequenceWeightable::sequenceList).Required();
}

void SoundsSequenceWeightable::Describe(Fields<SoundsSequenceWeightable>& fields) {
    fields.Add("key", &SoundsSequenceWeightable::key).Names("sounds");
    fields.Base<RandomWeightable>();
}

void FlyAnimationContainer::Describe(Fields<FlyAnimationContainer>& fields) {
    fields.Add("affectedType", &FlyAnimationContainer::affectedType);
    fields.Add("weightableSequences", &FlyAnimationContainer::weightableSequences).Required();
}

// The sounds are not required here, unlike the sequences of a flight: with an empty list
// PlayFlySound picks null and plays nothing.
void SoundsContainer::Describe(Fields<SoundsContainer>& fields) {
    fields.Add("affectedType", &SoundsContainer::affectedType);
    fields.Add("weightableSequences", &SoundsContainer::weightableSequences);
}

void ResultAnimationWeightsContainer::Describe(Fields<ResultAnimationWeightsContainer>& fields) {
    fields.Base<RandomWeightable>();
    // Not required, but a row without entries is passed over by SlidesAfter. A slide meant to work
    // before the first roll lists None.
    fields.Add("allowedAfterRotateAnimations", &ResultAnimationWeightsContainer::allowedAfterRotateAnimations);
    fields.Add("sequenceType", &ResultAnimationWeightsContainer::sequenceType);
    fields.Add("weightableSequences", &ResultAnimationWeightsContainer::weightableSequences).Required();
}

void CustomTrailByAnimation::Describe(Fields<CustomTrailByAnimation>& fields) {
    fields.Add("animationType", &CustomTrailByAnimation::animationType);
    fields.Add("trailType", &CustomTrailByAnimation::trailType);
}

// The key is affectType here but affectedType in the flight and sound rows, so the two spellings
// are not interchangeable.
void CustomTrailByCollision::Describe(Fields<CustomTrailByCollision>& fields) {
    fields.Add("affectType", &CustomTrailByCollision::affectType);
    fields.Add("trailType", &CustomTrailByCollision::trailType);
}
