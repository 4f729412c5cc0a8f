/*
 * Defines the rows that content fills in for the bear: which clips, effects, shakes and vibrations
 * belong to which hit, event or force. The rows hold data only; the animator finds the one it
 * needs by its key member, such as a type or an event name.
 */
#pragma once

#include "core/effects/TransformMode.h"
#include "core/vibration/VibrationType.h"
#include "engine/scene/Component.h"
#include "flight/animation/BeatingCharacterAnimationType.h"
#include "flight/camera/ShakeSettings.h"

// The rows of the tables in BeatingCharacterAnimationCache.

ENGINE_ENUM(BearEventType, None = 0, Money, GunShot, Beat, DustMinimal, DustDance, DustSliding, Dust, Joy, Whack,
            Fart = 14, DustRun);
// Kept apart from BearEventType because the two don't match one to one: a Dust event leads to Dust
// or BeatSuperHero, DustMinimal and DustDance share DustMinimal, and Upgrade has no event at all.
ENGINE_ENUM(BearFXType, None = 0, Dust, Money, DustMinimal, DustSliding, Beat, BeatSuperHero, BeatFart, GunShot,
            DustRun, Upgrade);

struct BeatingAnimationSequence {
    static void Describe(engine::Fields<BeatingAnimationSequence>& fields);

    BeatingType beatingType{};
    std::vector<BeatingCharacterAnimationType> sequence;
};

struct BeatingCharacterComeInAnimationSettings {
    static void Describe(engine::Fields<BeatingCharacterComeInAnimationSettings>& fields);

    BeatingCharacterAnimationType animationType{};
    bool isAllowedToAppearWithObstacle = true;
};

struct VibrationByForceFactor {
    static void Describe(engine::Fields<VibrationByForceFactor>& fields);

    // Compared with a force factor, so both bounds belong between 0 and 1. A row left at its
    // defaults covers nothing above 0.
    float minForceFactor = 0;
    float maxForceFactor = 0;
    float delayBetweenCalls = 0;
    VibrationType vibrationType{};
};

struct FxTypeAndTransform {
    static void Describe(engine::Fields<FxTypeAndTransform>& fields);

    BearFXType type{};
    std::string fxName;
    engine::Ref<engine::Transform> transform;
    bool isLooped = false;
    // Local unless the row says otherwise; the effect for a new bat doesn't use these rows and
    // asks for World.
    TransformMode transformMode = TransformMode::Local;
};

struct EventTypeByName {
    static void Describe(engine::Fields<EventTypeByName>& fields);

    BearEventType type{};
    std::string eventName;
};

// Derives from ShakeSettings so that PlayTaptic can pass the found row straight to ShakeCamera.
struct ShakeByEventSettings : ShakeSettings {
    static void Describe(engine::Fields<ShakeByEventSettings>& fields);

    std::string eventName;
};

struct BeatingTypeHitSettings {
    static void Describe(engine::Fields<BeatingTypeHitSettings>& fields);

    BeatingType hitType{};
    // A different enum from the VibrationType in VibrationByForceFactor, so values can't be
    // carried over between the two tables.
    VibrationCustomTypes vibrationType{};
    std::string soundName;
};
