#pragma once

#include "core/effects/ParticleSystemHandler.h"
#include "obstacles/records/BaseObstacleFxSettings.h"

// An obstacle's effect, created when it is first asked for.
class ParticleSystemInstance {
public:
    explicit ParticleSystemInstance(BaseObstacleFxSettings settings) : settings(std::move(settings)) {}

    const BaseObstacleFxSettings& Settings() const { return settings; }
    // Made stopped and empty. None, and tried again next time, when there is no such effect.
    engine::Ref<ParticleSystemHandler> Handler();
    // Never creates it.
    engine::Ref<ParticleSystemHandler> HandlerIfExist() const { return particleHandler; }
    // Another instance, which stays where the settings' transform now stands.
    void PlayOnceOnPosition() const;

private:
    BaseObstacleFxSettings settings;
    engine::Ref<ParticleSystemHandler> particleHandler;
};
