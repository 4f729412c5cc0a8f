/*
 * Plays the effects that belong to the tiles of a background strip. When a tile is added, its
 * settings component spawns the effects, and when the tile goes they are stopped and handed back
 * to the pool. The handlers sit in world space apart from the tile, so the layer has to shift them
 * itself by the parallax offset on each update.
 */
#include "level/backgrounds/FxBackgroundLayer.h"

#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/effects/ParticleSystemPoolHelper.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void FxBackgroundSettings::BackgroundParticlesSettingsContainer::Describe(
    Fields<BackgroundParticlesSettingsContainer>& fields) {
    fields.Add("particleKey", &BackgroundParticlesSettingsContainer::particleKey).Names("effects");
    fields.Add("fxTransform", &BackgroundParticlesSettingsContainer::fxTransform).Required();
}

void FxBackgroundSettings::Describe(Fields<FxBackgroundSettings>& fields) {
    fields.Add("fxSettings", &FxBackgroundSettings::fxSettings);
}

void FxBackgroundSettings::SpawnFx() {
    for (const BackgroundParticlesSettingsContainer& settings : fxSettings) {
        const Ref<ParticleSystemHandler> effect = ParticleSystemManager::Instance()->CreateSystem(
            settings.particleKey, true, settings.fxTransform->Position(), {}, {}, TransformMode::World, true);
        // A failed creation is skipped, so the list holds no null and the other loops can use its
        // entries unchecked.
        if (effect)
            particleSystemHandlers.emplace_back(effect)->Play();
    }
}

void FxBackgroundSettings::DestroyFx() {
    for (const Ref<ParticleSystemHandler>& effect : particleSystemHandlers) {
        effect->Stop();
        effect->Clear();
        ParticleSystemPoolHelper::ReturnToPool(effect);
    }
    // Emptied so that a second DestroyFx, or an update after it, does not touch handlers that the
    // pool already has.
    particleSystemHandlers.clear();
}

void FxBackgroundSettings::UpdateByOffset(Vector3 offset) {
    for (const Ref<ParticleSystemHandler>& effect : particleSystemHandlers)
        effect->GetTransform()->SetPosition(effect->GetTransform()->Position() + offset);
}

void FxBackgroundLayer::UpdateLayer(Vector2 characterOffset) {
    BackgroundLayer::UpdateLayer(characterOffset);
    for (const Ref<FxBackgroundSettings>& tile : fxesTiles)
        tile->UpdateByOffset(CalculateParallaxOffset(characterOffset));
}

void FxBackgroundLayer::AddedTile(Ref<Transform> tileTransform) {
    if (const Ref<FxBackgroundSettings> settings = tileTransform->GetComponent<FxBackgroundSettings>())
        fxesTiles.emplace_back(settings)->SpawnFx();
}

void FxBackgroundLayer::DeletedTile(Ref<Transform> tileTransform) {
    // Null for a tile without effects. AddedTile stores no null, so erase then removes nothing and
    // settings is not dereferenced.
    const Ref<FxBackgroundSettings> settings = tileTransform->GetComponent<FxBackgroundSettings>();
    if (std::erase(fxesTiles, settings) > 0)
        settings->DestroyFx();
}
