#pragma once

#include "level/backgrounds/BackgroundLayer.h"

// A strip that makes room for a landmark, once for each request, the next time it grows to the left.
class BackgroundLayerWithSelectableTile : public BackgroundLayer {
public:
    static void Describe(engine::Fields<BackgroundLayerWithSelectableTile>& fields);

protected:
    void OnEnable() override;
    void CreateTiles(int tilesCount) override;
    void SetTilePosition(engine::Ref<engine::Transform> tile, bool isFromRightSide) override;

private:
    void Background_OnRequestSpawnSelectableLayer(SelectableBackgroundLayerType requested);
    // At the default height, where a landmark touches a tile to the left of this one, or the other way round.
    engine::Vector3 PlaceLeftOf(const engine::Transform& neighbour) const;

    SelectableBackgroundLayerType type = SelectableBackgroundLayerType::None;
    engine::Ref<engine::SceneObject> customTileTemplate;
    float customTileWidth = 0;
    engine::Vector3 customTileOffset;

    int customTileSpawnRequestsCount = 0;
    bool isSpawnRequestProcessed = false;                      // the next tile goes behind the newest landmark
    std::vector<engine::Ref<engine::SceneObject>> customTiles; // they stay as long as the layer
};
