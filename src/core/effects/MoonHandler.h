#pragma once

#include "core/effects/ParticleSystemHandler.h"

// Keeps the moon of a night sky shining while it is enabled.
class MoonHandler : public engine::Component {
public:
    static void Describe(engine::Fields<MoonHandler>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string moonFxName;
    engine::Ref<engine::Transform> moonTransform;

    engine::Ref<ParticleSystemHandler> moonHandler;
};
