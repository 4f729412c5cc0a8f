#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "level/backgrounds/BackgroundTypes.h"

class BackgroundLayer;

// A landscape: parallax layers that it keeps long enough to cover the screen.
class Background : public engine::Component {
public:
    // A layer that appears once in each level of a range.
    struct AdditionalBackgroundLayerInfo {
        static void Describe(engine::Fields<AdditionalBackgroundLayerInfo>& fields);

        AdditionalBackgroundLayerType type = AdditionalBackgroundLayerType::None;
        engine::Ref<BackgroundLayer> layer;
        int minLevelAppear = 0;
        int maxLevelAppear = 0;
        int spawnHitNumber = 0; // not before this shot of the level
        bool isAllowToSpawn = true;
    };

    // The stretch of world x that scenery has to cover: the screen and a margin on both sides.
    struct Span {
        float left;
        float right;
    };

    static void Describe(engine::Fields<Background>& fields);
    static Span CoveredSpan();

    static inline engine::Event<engine::Ref<Background>> OnBackgroundEnd; // it has lost its last layer
    static inline engine::Event<SelectableBackgroundLayerType> OnRequestSpawnSelectableLayer;
    static inline engine::Event<AdditionalBackgroundLayerType> OnAdditionalLayerStartAction;

    BackgroundType GetBackgroundType() const { return backgroundType; }
    engine::Color MainCameraBackgroundColor() const { return mainCameraBackgroundColor; }
    // How far to the left its ground has been laid.
    float LeftBackgroundBorder() const;

    // The layers start at this x and run to the left.
    void InitBackground(float xOffset, bool isNeedTile);
    void UpdateBackground(float deltaTime, engine::Vector2 characterOffset);
    void DeleteLayers();
    void ResetTilesLocalYPosition();

    // Asks whichever layer has this landmark to show it, just ahead of the screen.
    static void CreateSelectableLayer(SelectableBackgroundLayerType type);
    // Creates and starts the additional layers that are due.
    void TryToCreateAdditionalLayer();
    void RemoveAdditionalLayer(AdditionalBackgroundLayerType type);

protected:
    void OnEnable() override;

private:
    engine::Ref<BackgroundLayer> CreateLayer(engine::Ref<BackgroundLayer> layerTemplate, float xOffset);
    void CheckBackgroundWidth(float deltaTime);
    void CreateAdditionalLayer(const AdditionalBackgroundLayerInfo& info);
    static void StartActionOnAdditionalLayer(AdditionalBackgroundLayerType type);
    void GameStatistics_OnGenerationLevelChanged(int level);

    BackgroundType backgroundType = BackgroundType::None;
    engine::Color mainCameraBackgroundColor;
    std::vector<engine::Ref<BackgroundLayer>> layersTemplates;
    std::vector<AdditionalBackgroundLayerInfo> additionalLayersInfo;

    std::vector<engine::Ref<BackgroundLayer>> layers;
    std::vector<AdditionalBackgroundLayerInfo> spawnedAdditionalLayers;
    bool isTilingBackground = false;
    float backgroundIncreasingWidth = 0;
    float checkLeftBorderTimer = 0;
};
