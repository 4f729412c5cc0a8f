#pragma once

#include "level/backgrounds/BackgroundCloudsLayer.h"

class GUILayoutCell;

// Clouds that drift behind a screen, as wide as a layout cell. Its layerWidth is doubled on retina.
class GUIBackground : public BackgroundCloudsLayer {
public:
    static void Describe(engine::Fields<GUIBackground>& fields);

    using BackgroundCloudsLayer::InitLayer;
    void InitLayer(engine::Ref<GUILayoutCell> cell, bool isNeedTile);
    bool IsInitialized() const { return isInitialized; }

    void UpdateLayer(engine::Vector2 characterOffset) override;
    // Now and then, adds and drops tiles so that the cell stays covered.
    void CheckBackgroundWidth(float deltaTime);
    float LayerTileWidth() const override;

protected:
    void Start() override;
    engine::Ref<engine::Transform> GetTileTemplate() override;
    float WorldSize() const override;

private:
    float additiveSpeed = 100;

    engine::Ref<GUILayoutCell> rootCell;
    float checkLeftBorderTimer = 0;
    float backgroundIncreasingWidth = 0;
    bool isInitialized = false;
};
