/*
 * Creates the effect named in the settings on the first successful Handler call and hands out the
 * same one from then on; PlayOnceOnPosition goes past it and plays a separate one-shot effect.
 */
#include "core/effects/ParticleSystemInstance.h"

#include "core/effects/ParticleSystemManager.h"
#include "engine/scene/Transform.h"

using namespace engine;

Ref<ParticleSystemHandler> ParticleSystemInstance::Handler() {
    if (particleHandler)
        return particleHandler;
    // With isOnPosition the transform only lends its current position, and the effect does not
    // follow it; otherwise it becomes the parent and the position is zero.
    const Vector3 position = settings.isOnPosition ? settings.transform->Position() : Vector3{};
    const Ref<Transform> parent = settings.isOnPosition ? nullptr : settings.transform;
    particleHandler = ParticleSystemManager::Instance()->CreateSystem(settings.fxName, settings.isLooped, position, {},
                                                                      parent, settings.transformMode);
    if (particleHandler) {
        particleHandler->Clear();
        particleHandler->Stop();
    }
    return particleHandler;
}

void ParticleSystemInstance::PlayOnceOnPosition() const {
    ParticleSystemManager::Instance()->PlaySystemOnce(settings.fxName, settings.transform->Position(), {}, nullptr,
                                                      TransformMode::World);
}
