/*
 * Multiplies the size of an effect by one factor, taken from GUIManager or GameManager, across its
 * transform, its emitters and its trails. Scale runs from Awake or from Start, as isScaleOnAwake
 * decides, so one of the two does the work and the other does nothing. The results overwrite the
 * values they are computed from, and the originals are not kept.
 */
#include "core/effects/EffectsScale.h"

#include "core/shell/GameManager.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "ui/GUIManager.h"

using namespace engine;

void EffectsScale::Describe(Fields<EffectsScale>& fields) {
    fields.Add("isZScale", &EffectsScale::isZScale);
    fields.Add("isChildrenPositionScale", &EffectsScale::isChildrenPositionScale);
    fields.Add("isScaleOnAwake", &EffectsScale::isScaleOnAwake);
    fields.Add("isNeedScaleTransform", &EffectsScale::isNeedScaleTransform);
    fields.Add("isNeedScaleStartSize", &EffectsScale::isNeedScaleStartSize);
    fields.Add("isGUIEffect", &EffectsScale::isGUIEffect);
}

void EffectsScale::Awake() {
    if (isScaleOnAwake)
        Scale();
}

void EffectsScale::Start() {
    if (!isScaleOnAwake)
        Scale();
}

void EffectsScale::Scale() {
    const float multiplier = isGUIEffect ? GUIManager::GUIMultiplier() : GameManager::GameMultiplier();
    // A factor of 1 changes no value, and leaving here also spares playing emitters the restart in
    // ScaleEmitter.
    if (multiplier == 1)
        return;
    // With isZScale off, a scale of (1, 1, 1) and a multiplier of 2 give (2, 2, 1).
    if (isNeedScaleTransform)
        GetTransform()->SetLocalScale(GetTransform()->LocalScale() *
                                      Vector3(multiplier, multiplier, isZScale ? multiplier : 1));
    for (const Ref<ParticleEmitter>& emitter : GetComponentsInChildren<ParticleEmitter>(true))
        ScaleEmitter(*emitter, multiplier);
    for (const Ref<TrailRenderer>& trail : GetComponentsInChildren<TrailRenderer>(true)) {
        trail->startWidth *= multiplier;
        trail->endWidth *= multiplier;
    }
}

void EffectsScale::ScaleEmitter(ParticleEmitter& emitter, float multiplier) const {
    for (MinMax* length : {&emitter.speed, &emitter.gravity, &emitter.velocityX, &emitter.velocityY, &emitter.sway})
        *length = *length * multiplier;
    if (isNeedScaleStartSize)
        emitter.size = emitter.size * multiplier;
    emitter.shape.radius *= multiplier;
    emitter.shape.size *= multiplier;
    if (isChildrenPositionScale)
        emitter.GetTransform()->SetLocalPosition(emitter.GetTransform()->LocalPosition() * multiplier);
    // Only an emitter that was already playing is started again; a stopped one stays stopped.
    if (emitter.IsPlaying()) {
        emitter.Stop();
        emitter.Play();
    }
}
