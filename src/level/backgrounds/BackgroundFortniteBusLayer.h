#pragma once

#include "level/backgrounds/BackgroundLayer.h"

class ParticleSystemHandler;

// The airship: it crosses the screen once from right to left, drops parachutists, and removes itself.
class BackgroundFortniteBusLayer : public BackgroundLayer {
public:
    static void Describe(engine::Fields<BackgroundFortniteBusLayer>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void InitLayer(bool isNeedTile) override;
    void UpdateLayer(engine::Vector2 characterOffset) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SetTilePosition(engine::Ref<engine::Transform> tile, bool isFromRightSide) override;

private:
    void SetShouldStart(bool start);
    void DropEffect();
    void ReturnEffect(engine::Ref<ParticleSystemHandler> effect);

    AdditionalBackgroundLayerType type = AdditionalBackgroundLayerType::FortniteBus;
    float durationForFlying = 0; // all in seconds
    float durationForStartLandingMarines = 0;
    float intervalForLanding = 0;
    float timeToDestroyPartileSystem = 0;
    float leftBorderOffset = 0; // how far off the screen it starts, and ends
    float rightBorderOffset = 0;
    engine::Ref<engine::Transform> vfxMarinesAnchor;

    float additionalXSpeed = 0;
    float currentFlyingDuration = 0;
    float timeSpawnLastMarines = 0;
    bool shouldStart = false;
    std::vector<engine::Ref<ParticleSystemHandler>> spawnedVFXs;
};
