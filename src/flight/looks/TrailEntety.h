#pragma once

#include "core/effects/TransformMode.h"
#include "engine/scene/Component.h"
#include "flight/looks/TrailTypes.h"

class ParticleSystemHandler;

struct TrailInGameSettings {
    static void Describe(engine::Fields<TrailInGameSettings>& fields);

    std::string trailName;
    TrailTypes trailType = TrailTypes::None;
    bool isManagedByClub = false; // a bat with a trail of its own replaces the effect
    bool isLooped = false;
    bool isNeedClear = true; // switched off, it vanishes instead of dying away
    engine::Ref<engine::Transform> trailTransform;
    TransformMode transformMode = TransformMode::Local;
};

// One of the penguin's trails, with its effect.
class TrailEntety {
public:
    explicit TrailEntety(TrailInGameSettings trailSettings);

    TrailTypes TrailType() const { return settings.trailType; }
    engine::Ref<ParticleSystemHandler> GetTrailHandler() const { return trailHandler; }
    bool IsActive() const { return isActive; }
    void SetIsActive(bool active);

    void BitManager_OnBitChanged();

private:
    void CreateEffect();
    void Play();

    TrailInGameSettings settings;
    engine::Ref<ParticleSystemHandler> trailHandler;
    bool isActive = false;
};
