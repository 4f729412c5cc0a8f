/*
 * Returns effects to their pools through ObjectPoolHelper, either on request or, for an armed
 * PoolableParticle, once none of its emitters is alive.
 */
#include "core/effects/ParticleSystemPoolHelper.h"

#include "core/effects/ParticleSystemHandler.h"
#include "core/pools/ObjectPoolHelper.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void PoolableParticle::Update() {
    // An unarmed instance stays out even when dead, until its holder returns it.
    if (!isArmed)
        return;
    if (const Ref<ParticleSystemHandler> handler = GetComponent<ParticleSystemHandler>();
        handler && !handler->IsAlive())
        ObjectPoolHelper::ReturnToPool(Owner());
}

void ParticleSystemPoolHelper::ReturnToPool(Ref<Component> effect) {
    if (effect)
        ObjectPoolHelper::ReturnToPool(effect->Owner());
}
