#pragma once

#include "core/pools/IPoolCallback.h"
#include "engine/scene/Component.h"

// Sends a one-shot effect back to its pool when it has died. It acts for one use only: whoever takes the instance
// next keeps it.
class PoolableParticle : public engine::Component, public IPoolCallback {
public:
    void Arm() { isArmed = true; }
    void OnPush() override { isArmed = false; }

protected:
    void Update() override;

private:
    bool isArmed = false;
};

namespace ParticleSystemPoolHelper {

// Takes an effect's handler, a bare emitter, or none.
void ReturnToPool(engine::Ref<engine::Component> effect);

} // namespace ParticleSystemPoolHelper
