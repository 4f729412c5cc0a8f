/*
 * Covers a stretch of world x with equal tiles taken from a pool. InitLayer notes the template's
 * place and lays the first run; after that UpdateLayer shifts the parent transform, while Cover
 * compares the ends of the list with the wanted span and adds or drops tiles. CreateTiles and
 * DeleteTile keep the list ordered from right to left, and the border methods depend on that,
 * since they read just its two ends. An untiled layer takes no pool and keeps its one tile.
 */
#include "level/backgrounds/BackgroundLayer.h"

#include "core/pools/ObjectPool.h"
#include "core/pools/PoolManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "flight/camera/CameraController.h"
#include "level/LevelManager.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
constexpr float DEFAULT_SCREENS_COUNT_FOR_TILE = 2;
}

void BackgroundLayer::Describe(Fields<BackgroundLayer>& fields) {
    fields.Add("layerWidth", &BackgroundLayer::layerWidth);
    fields.Add("widthBetweenTiles", &BackgroundLayer::widthBetweenTiles);
    fields.Add("backgroundTileTemplate", &BackgroundLayer::backgroundTileTemplate).Required();
    fields.Add("relativeSpeed", &BackgroundLayer::relativeSpeed);
    fields.Add("backgroundLayerType", &BackgroundLayer::backgroundLayerType);
    fields.Add("isNeedScaleBackgroundTileTemplate", &BackgroundLayer::isNeedScaleBackgroundTileTemplate);
}

void BackgroundLayer::Validate(ContentCheck& check) const {
    check.Require(layerWidth + widthBetweenTiles > 0, "a tile needs a width");
}

void BackgroundLayer::InitLayer(bool isNeedTile) {
    isTiled = isNeedTile;
    const Ref<Transform> tileTemplate = GetTileTemplate();
    // Read after GetTileTemplate, where a subclass may move the template, and before CreateTiles,
    // which places the tiles from it.
    defaultTileLocalPosition = tileTemplate->LocalPosition();
    if (isTiled)
        layerPool = tileTemplate->Owner()->GetOrAddComponent<PoolableObjectInfo>()->GetPool();
    // A screen of 20 and tiles of 6 ask for 40 / 6, rounded up to 7. One tile is laid even when
    // TilesToCover gives 0.
    CreateTiles(isTiled ? std::max(1, TilesToCover(DEFAULT_SCREENS_COUNT_FOR_TILE * WorldSize())) : 1);
}

// The pool copies this layer's own tile, so it is of no use to any other.
void BackgroundLayer::OnDestroy() {
    if (!layerPool)
        return;
    while (layerPool->GetObjectsCount() > 0)
        Destroy(layerPool->PopObjectForUnload());
    if (const Ref<PoolManager> pools = PoolManager::InstanceIfExist())
        pools->RemoveObjectPool(layerPool);
    Destroy(layerPool->Owner());
}

// The strip moves as one: tiles moved one by one would round differently far from the origin, and open seams.
void BackgroundLayer::UpdateLayer(Vector2 characterOffset) {
    GetTransform()->SetPosition(GetTransform()->Position() + CalculateParallaxOffset(characterOffset));
}

Vector3 BackgroundLayer::CalculateParallaxOffset(Vector2 characterOffset) const {
    // A relative speed of 0.5 with a speed factor of 2 turns a move of 4 into 1. At a relative x
    // of 1 the factor is left out, because the layer has to match the camera exactly to stand
    // still on the screen.
    return characterOffset * relativeSpeed / (Approximately(relativeSpeed.x, 1) ? 1 : PenguinSpeedFactor());
}

void BackgroundLayer::IncreaseLayer(float xLength) {
    CreateTiles(xLength >= 0 ? TilesToCover(xLength) : -TilesToCover(xLength));
}

void BackgroundLayer::Cover(float left, float right, float growth) {
    // At most one end grows in a call, and the left end, where the flight is heading, comes first.
    if (LayerLeftBorder() >= left)
        IncreaseLayer(growth);
    else if (LayerRightBorder() + widthBetweenTiles <= right)
        IncreaseLayer(-growth);

    // FirstTileLeftBorder lies a whole tile width left of the tile's middle, so a tile goes only
    // when it is about half a width clear of the span: at width 6 with right at 24, once its
    // middle has reached 30.
    if (FirstTileLeftBorder() >= right)
        DeleteTile(true);
    else if (LastTileRightBorder() <= left)
        DeleteTile(false);
}

int BackgroundLayer::TilesToCover(float length) const {
    const float tileWidth = LayerTileWidth() * GetTransform()->WorldScale().x;
    // Rounds up and drops the sign, which IncreaseLayer turns into the choice of an end. A zero
    // width yields no tiles instead of a division by zero.
    return tileWidth == 0 ? 0 : CeilToInt(std::abs(length / tileWidth));
}

void BackgroundLayer::CreateTiles(int tilesCount) {
    // The one tile of an untiled layer is already there. This also keeps TakeTile from reaching
    // for a pool that such a layer does not have.
    if (!isTiled && !backgroundTiles.empty())
        return;
    const bool isFromRightSide = tilesCount < 0;
    for (int i = 0; i < std::abs(tilesCount); ++i) {
        const Ref<Transform> tile = TakeTile();
        tile->SetParent(GetTransform(), false);
        if (isNeedScaleBackgroundTileTemplate)
            tile->SetLocalScale(Vector3::One());
        // Comes before the insertion, because the place is worked out from the tile that is still
        // at the end.
        SetTilePosition(tile, isFromRightSide);
        backgroundTiles.insert(isFromRightSide ? backgroundTiles.begin() : backgroundTiles.end(), tile);
        AddedTile(tile);
    }
}

// A layer that has been trimmed to nothing finds its template in the pool, like any other tile.
Ref<Transform> BackgroundLayer::TakeTile() {
    const bool isFirst = backgroundTiles.empty() && (!layerPool || layerPool->GetObjectsCount() == 0);
    return isFirst ? GetTileTemplate() : layerPool->Pop()->GetTransform();
}

void BackgroundLayer::SetTilePosition(Ref<Transform> tile, bool isFromRightSide) {
    // The first tile sits half a width left of the default x: with 0 and a width of 6 its middle
    // is at -3, and the next one to the left at -9.
    float x = defaultTileLocalPosition.x - LayerTileWidth() / 2;
    if (!backgroundTiles.empty())
        x = isFromRightSide ? backgroundTiles.front()->LocalPosition().x + LayerTileWidth()
                            : backgroundTiles.back()->LocalPosition().x - LayerTileWidth();
    tile->SetLocalPosition(defaultTileLocalPosition.WithX(x));
}

void BackgroundLayer::DeleteTile(bool deleteFromRight) {
    if (!isTiled)
        return;
    if (!layerPool)
        return Destroy(Owner());
    if (backgroundTiles.empty())
        return;
    const Ref<Transform> tile = deleteFromRight ? backgroundTiles.front() : backgroundTiles.back();
    std::erase(backgroundTiles, tile);
    // The hook runs while the tile is out of the list but not yet back in the pool.
    DeletedTile(tile);
    layerPool->Push(tile->Owner());
}

void BackgroundLayer::DeleteTiles() {
    if (!isTiled)
        return;
    for (std::size_t count = backgroundTiles.size(); count > 0; --count)
        DeleteTile(true);
    backgroundTiles.clear();
}

void BackgroundLayer::ResetTilesYPosition() {
    // Tiles added later get the same height, as SetTilePosition starts from the same default.
    for (const Ref<Transform>& tile : backgroundTiles)
        tile->SetLocalPosition(tile->LocalPosition().WithY(defaultTileLocalPosition.y));
}

float BackgroundLayer::EndTileX(bool isRightEnd, float tilesFurtherRight) const {
    if (backgroundTiles.empty())
        return GetTransform()->Position().x;
    const Ref<Transform>& tile = isRightEnd ? backgroundTiles.front() : backgroundTiles.back();
    // Tile positions are middles. For a leftmost tile at -30 and a width of 6, LayerLeftBorder is
    // -33 and LastTileRightBorder is -24.
    return tile->Position().x + tilesFurtherRight * LayerTileWidth();
}

float BackgroundLayer::LayerLeftBorder() const {
    return EndTileX(false, -0.5f);
}

float BackgroundLayer::LayerRightBorder() const {
    return EndTileX(true, 0.5f);
}

float BackgroundLayer::FirstTileLeftBorder() const {
    return EndTileX(true, -1);
}

float BackgroundLayer::LastTileRightBorder() const {
    return EndTileX(false, 1);
}

float BackgroundLayer::WorldSize() const {
    return CameraController::Instance()->ScreenSizeInWorld().x;
}

float BackgroundLayer::PenguinSpeedFactor() const {
    return LevelManager::Instance()->BackgroundSpeedParalaxFactor();
}
