/*
 * Answers a tap with a particle effect at a random point of the tap area and a random sound from
 * its list. ProcessTap drives both, using bounds that Awake has already scaled to the interface.
 */
#include "screens/home/GUICrashableObject.h"

#include "core/audio/SoundManager.h"
#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/utility/ArrayExtention.h"
#include "engine/scene/SceneObject.h"
#include "ui/GUIManager.h"

using namespace engine;

void GUICrashableObject::Describe(Fields<GUICrashableObject>& fields) {
    fields.Add("tapBounds", &GUICrashableObject::tapBounds);
    fields.Add("tapAudioKeys", &GUICrashableObject::tapAudioKeys).Names("sounds");
    fields.Add("tapEffect", &GUICrashableObject::tapEffect).Names("effects");
    fields.Add("fxScale", &GUICrashableObject::fxScale);
}

// Scales the bounds in place, so it must run just once. A derived class with its own Awake has to
// call this one, or its area stays unscaled.
void GUICrashableObject::Awake() {
    const float multiplier = GUIManager::GUIMultiplier();
    tapBounds = {tapBounds.center * multiplier, tapBounds.size * multiplier};
}

void GUICrashableObject::ProcessTap(Vector3) {
    PlayHitEffect(RandomTapPosition());
    PlayHitSound();
}

Vector3 GUICrashableObject::RandomTapPosition() const {
    const Vector3 position = GetTransform()->Position();
    return {position.x - CosmeticRandom().Range(tapBounds.Min().x, tapBounds.Max().x),
            position.y - CosmeticRandom().Range(tapBounds.Min().y, tapBounds.Max().y), 0};
}

Vector3 GUICrashableObject::FXScale() const {
    // Only an exact zero picks the multiplier; a scale that was set is used as it stands.
    return fxScale == Vector3() ? Vector3::One() * GUIManager::GUIMultiplier() : fxScale;
}

void GUICrashableObject::PlayHitEffect(Vector3 tapPosition) {
    // Without an effect the tap still goes on to its sound.
    if (const Ref<ParticleSystemHandler> effect = ParticleSystemManager::Instance()->CreateSystem(
            tapEffect, false, tapPosition, {}, GetTransform(), TransformMode::World))
        effect->GetTransform()->SetLocalScale(FXScale());
}

void GUICrashableObject::PlayHitSound() {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    // Ends this object's previous sound first, so quick taps do not pile up. The new id is kept
    // for the next tap.
    sounds->StopSound(previousAudioGuid);
    previousAudioGuid = sounds->PlaySound(ArrayExtention::RandomObject(tapAudioKeys, CosmeticRandom()));
}
