#pragma once

#include "core/effects/ParticleSystemHandler.h"

namespace engine {
class TrailRenderer;
}

// An effect that draws ribbons as well as particles.
class TrailHandler : public ParticleSystemHandler {
public:
    static void Describe(engine::Fields<TrailHandler>& fields);

    void Clear() override;

private:
    std::vector<engine::Ref<engine::TrailRenderer>> trails;
};
