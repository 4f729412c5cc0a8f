#pragma once

#include "level/backgrounds/BackgroundLayer.h"

class ParticleSystemHandler;

// The looping effects that belong to a tile: blown leaves, dust.
class FxBackgroundSettings : public engine::Component {
public:
    struct BackgroundParticlesSettingsContainer {
        static void Describe(engine::Fields<BackgroundParticlesSettingsContainer>& fields);

        std::string particleKey;
        engine::Ref<engine::Transform> fxTransform;
    };

    static void Describe(engine::Fields<FxBackgroundSettings>& fields);

    void SpawnFx();
    void DestroyFx();
    void UpdateByOffset(engine::Vector3 offset);

private:
    std::vector<BackgroundParticlesSettingsContainer> fxSettings;

    std::vector<engine::Ref<ParticleSystemHandler>> particleSystemHandlers; // not children of the tile
};

// A strip whose tiles may have FxBackgroundSettings.
class FxBackgroundLayer : public BackgroundLayer {
public:
    void UpdateLayer(engine::Vector2 characterOffset) override;

protected:
    void AddedTile(engine::Ref<engine::Transform> tileTransform) override;
    void DeletedTile(engine::Ref<engine::Transform> tileTransform) override;

private:
    std::vector<engine::Ref<FxBackgroundSettings>> fxesTiles;
};
