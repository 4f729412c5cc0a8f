/*
 * Takes a looped effect from ParticleSystemManager when enabled, places it at moonTransform and
 * plays it, and gives it back to its pool when disabled.
 */
#include "core/effects/MoonHandler.h"

#include "core/effects/ParticleSystemManager.h"
#include "core/effects/ParticleSystemPoolHelper.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void MoonHandler::Describe(Fields<MoonHandler>& fields) {
    fields.Add("moonFxName", &MoonHandler::moonFxName).Names("effects");
    fields.Add("moonTransform", &MoonHandler::moonTransform).Required();
}

void MoonHandler::OnEnable() {
    moonHandler = ParticleSystemManager::Instance()->CreateSystem(moonFxName, true, moonTransform->Position(), {},
                                                                  moonTransform, TransformMode::World, true);
    // Stays empty when the effect is not found, and OnDisable then has nothing to return.
    if (moonHandler)
        moonHandler->Play();
}

void MoonHandler::OnDisable() {
    if (!moonHandler)
        return;
    moonHandler->Stop();
    moonHandler->Clear();
    // The exchange empties the field, so the returned instance can't be used from here again.
    ParticleSystemPoolHelper::ReturnToPool(std::exchange(moonHandler, nullptr));
}
