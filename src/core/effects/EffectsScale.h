#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleEmitter;
}

// Enlarges an effect, once, by the world's or the interface's size multiplier.
class EffectsScale : public engine::Component {
public:
    static void Describe(engine::Fields<EffectsScale>& fields);

    // Each call scales again.
    void Scale();

protected:
    void Awake() override;
    void Start() override;

private:
    void ScaleEmitter(engine::ParticleEmitter& emitter, float multiplier) const;

    bool isZScale = true;
    bool isChildrenPositionScale = true;
    bool isScaleOnAwake = true; // or else when it starts
    bool isNeedScaleTransform = true;
    bool isNeedScaleStartSize = true;
    bool isGUIEffect = false;
};
