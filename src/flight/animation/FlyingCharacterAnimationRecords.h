/*
 * Holds the plain data that the penguin's animation code chooses from. Flights and sounds are
 * found by collision type and slides by the preceding roll; a random pick then settles on one
 * entry, and a sequence is played step by step. Trails are matched last, by collision type or by
 * the clip that the flight loops.
 */
#pragma once

#include "core/random/Weightable.h"
#include "flight/animation/FlyingCharacterAnimationType.h"
#include "flight/looks/TrailTypes.h"
#include "obstacles/records/CollisionAffectType.h"

// The rows of the tables in FlyingCharacterAnimationCache.

ENGINE_ENUM(SlidingSequenceType, None = 0, FireSlidingAss = 1, SimpleSliding = 2, SandSliding = 3, RotateSliding = 4);

struct FlyingCharacterAnimationEventSettings {
    static void Describe(engine::Fields<FlyingCharacterAnimationEventSettings>& fields);

    FlyingCharacterAnimationEventType animationEventType{};
    std::string animationEventName;
};

// One step of a sequence. In a flight, the first looped step ends the sequence; in a slide,
// isLooped is ignored and the step plays once.
struct AnimationLoopedContainer {
    static void Describe(engine::Fields<AnimationLoopedContainer>& fields);

    FlyingCharacterAnimationType animationType{};
    bool isLooped = false;
};

struct RotateAnimationWeightable : RandomWeightable {
    static void Describe(engine::Fields<RotateAnimationWeightable>& fields);

    // Also the value that slides are matched against afterwards, through
    // allowedAfterRotateAnimations.
    FlyingCharacterAnimationType animation{};
};

struct AnimationSequenceWeightable : RandomWeightable {
    static void Describe(engine::Fields<AnimationSequenceWeightable>& fields);

    std::vector<AnimationLoopedContainer> sequenceList;
};

struct SoundsSequenceWeightable : RandomWeightable {
    static void Describe(engine::Fields<SoundsSequenceWeightable>& fields);

    std::string key;
};

struct FlyAnimationContainer {
    static void Describe(engine::Fields<FlyAnimationContainer>& fields);

    CollisionAffectType affectedType{};
    // Alternatives, of which one is picked for each flight; they are not played one after another.
    std::vector<AnimationSequenceWeightable> weightableSequences;
};

struct SoundsContainer {
    static void Describe(engine::Fields<SoundsContainer>& fields);

    CollisionAffectType affectedType{};
    std::vector<SoundsSequenceWeightable> weightableSequences;
};

// Ways to slide to a stop, and the rolls that they can follow.
struct ResultAnimationWeightsContainer : RandomWeightable {
    static void Describe(engine::Fields<ResultAnimationWeightsContainer>& fields);

    std::vector<FlyingCharacterAnimationType> allowedAfterRotateAnimations;
    // Handed back by PlaySlidingAnimation to tell its caller which kind of slide was picked.
    SlidingSequenceType sequenceType{};
    std::vector<AnimationSequenceWeightable> weightableSequences;
};

struct CustomTrailByAnimation {
    static void Describe(engine::Fields<CustomTrailByAnimation>& fields);

    // Compared with the looping clip of a flight, not with the steps that lead up to it.
    FlyingCharacterAnimationType animationType{};
    TrailTypes trailType{};
};

struct CustomTrailByCollision {
    static void Describe(engine::Fields<CustomTrailByCollision>& fields);

    CollisionAffectType affectType{};
    TrailTypes trailType{};
};
