#pragma once

#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemManager.h"

// An effect at a place in the interface, which moves, scales and ends with it.
inline engine::Ref<ParticleSystemHandler> CreateAnchoredEffect(std::string_view name, bool isLooped,
                                                               engine::Ref<engine::Transform> anchor) {
    return ParticleSystemManager::Instance()->CreateSystem(name, isLooped, {}, {}, anchor, TransformMode::Local, true);
}
