/*
 * Runs the effects of a fruit's visual. An idle effect follows the fruit from Init until the fruit
 * is cut or goes back to the pool, and the cut effect is a one-off that is left to itself.
 */
#include "level/fruits/FruitCore.h"

#include "core/effects/ParticleSystemManager.h"
#include "core/effects/ParticleSystemPoolHelper.h"
#include "core/world/BaseObjectColliderReporter.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void FruitCore::Describe(Fields<FruitCore>& fields) {
    fields.Base<BaseObject>();
    fields.Add("currentFruitType", &FruitCore::currentFruitType);
    fields.Add("colliderReporters", &FruitCore::colliderReporters).Required();
    fields.Add("fxIdleName", &FruitCore::fxIdleName).Names("effects");
    fields.Add("fxCutName", &FruitCore::fxCutName).Names("effects");
    fields.Add("fxTransform", &FruitCore::fxTransform).Required();
}

void FruitCore::Init() {
    // A second Init keeps the running effect; creating another would lose the handle to the first.
    if (idleFxHandler)
        return;
    idleFxHandler = ParticleSystemManager::Instance()->CreateSystem(fxIdleName, true, {}, {}, fxTransform,
                                                                    TransformMode::Local, true);
    if (idleFxHandler)
        idleFxHandler->Play();
}

void FruitCore::PlayCutFx() {
    DropIdleFx();
    // Placed at a world position rather than under fxTransform, so the burst stays where the cut
    // happened while the fruit flies off.
    ParticleSystemManager::Instance()->PlaySystemOnce(fxCutName, fxTransform->Position(), {}, {}, TransformMode::World);
}

void FruitCore::DropIdleFx() {
    // The member is emptied first, so a cut followed by OnPush returns the effect to the pool just
    // once.
    if (const Ref<ParticleSystemHandler> effect = std::exchange(idleFxHandler, {})) {
        effect->Stop();
        effect->Clear();
        ParticleSystemPoolHelper::ReturnToPool(effect);
    }
}
