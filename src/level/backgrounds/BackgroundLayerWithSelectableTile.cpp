/*
 * Fits requested landmarks into a tiled strip. The event handler just counts requests; the next
 * growth to the left places one landmark beside the leftmost tile, and SetTilePosition then puts
 * the first new tile on its far side. From there the base class goes on at its usual spacing.
 */
#include "level/backgrounds/BackgroundLayerWithSelectableTile.h"

#include "engine/scene/SceneObject.h"
#include "level/backgrounds/Background.h"

using namespace engine;

void BackgroundLayerWithSelectableTile::Describe(Fields<BackgroundLayerWithSelectableTile>& fields) {
    fields.Base<BackgroundLayer>();
    fields.Add("type", &BackgroundLayerWithSelectableTile::type);
    fields.Add("customTileTemplate", &BackgroundLayerWithSelectableTile::customTileTemplate).Required();
    fields.Add("customTileWidth", &BackgroundLayerWithSelectableTile::customTileWidth);
    fields.Add("customTileOffset", &BackgroundLayerWithSelectableTile::customTileOffset);
}

void BackgroundLayerWithSelectableTile::OnEnable() {
    Listen(Background::OnRequestSpawnSelectableLayer,
           &BackgroundLayerWithSelectableTile::Background_OnRequestSpawnSelectableLayer);
}

void BackgroundLayerWithSelectableTile::Background_OnRequestSpawnSelectableLayer(
    SelectableBackgroundLayerType requested) {
    if (requested == type)
        ++customTileSpawnRequestsCount;
}

void BackgroundLayerWithSelectableTile::CreateTiles(int tilesCount) {
    // One landmark a call, so several requests are spread over several growths. The first run of
    // tiles gets none, as there is no neighbour yet to measure from.
    if (tilesCount > 0 && customTileSpawnRequestsCount > 0 && !isSpawnRequestProcessed && !backgroundTiles.empty()) {
        const Ref<SceneObject> landmark = customTiles.emplace_back(Instantiate(customTileTemplate, GetTransform()));
        landmark->GetTransform()->SetLocalPosition(PlaceLeftOf(*backgroundTiles.back()) + customTileOffset);
        landmark->SetActive(true);
        isSpawnRequestProcessed = true;
    }
    BackgroundLayer::CreateTiles(tilesCount);
}

void BackgroundLayerWithSelectableTile::SetTilePosition(Ref<Transform> tile, bool isFromRightSide) {
    // The flag is cleared as it is read, so just the first tile after a landmark is placed here,
    // and only then is the request counted as met.
    if (!std::exchange(isSpawnRequestProcessed, false))
        return BackgroundLayer::SetTilePosition(tile, isFromRightSide);
    tile->SetLocalPosition(PlaceLeftOf(*customTiles.back()->GetTransform()));
    --customTileSpawnRequestsCount;
}

Vector3 BackgroundLayerWithSelectableTile::PlaceLeftOf(const Transform& neighbour) const {
    // Middles lie half of both widths apart: for a tile of 10 and a landmark of 4 that is 7. After
    // a tile at -20 come the landmark at -27 and, without an offset, the next tile at -34.
    return defaultTileLocalPosition.WithX(neighbour.LocalPosition().x - (layerWidth + customTileWidth) / 2);
}
