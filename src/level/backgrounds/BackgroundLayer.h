#pragma once

#include "engine/scene/Component.h"
#include "level/backgrounds/BackgroundTypes.h"

class ObjectPool;

// A horizontal strip of equal tiles. It drifts with the camera by its parallax factor, and grows and shrinks at both
// ends. Left, towards smaller x, is where the penguin flies.
class BackgroundLayer : public engine::Component {
public:
    static void Describe(engine::Fields<BackgroundLayer>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // Lays two screens of tiles leftwards, or a single tile that stays.
    virtual void InitLayer(bool isNeedTile);
    // Follows one frame's move of the camera.
    virtual void UpdateLayer(engine::Vector2 characterOffset);

    // Whole tiles to cover a length: at the left end when it is positive, else at the right.
    void IncreaseLayer(float xLength);
    // One step towards covering the world from left to right: grows at one end, and drops one tile that lies outside.
    void Cover(float left, float right, float growth);
    virtual void DeleteTile(bool deleteFromRight);
    void DeleteTiles();
    void ResetTilesYPosition();

    // In world x. Without tiles each is the layer's own x.
    float LayerLeftBorder() const;
    float LayerRightBorder() const;
    float FirstTileLeftBorder() const;
    float LastTileRightBorder() const;

    // From the middle of one tile to the middle of the next.
    virtual float LayerTileWidth() const { return layerWidth + widthBetweenTiles; }
    float WidthBetweenTiles() const { return widthBetweenTiles; }
    void SetWidthBetweenTiles(float width) { widthBetweenTiles = width; }
    // 0 stands still in the world, 1 stands still on the screen.
    engine::Vector2 RelativeSpeed() const { return relativeSpeed; }
    BackgroundLayerType LayerType() const { return backgroundLayerType; }
    engine::Vector3 CalculateParallaxOffset(engine::Vector2 characterOffset) const;

protected:
    void OnDestroy() override;

    // A positive count adds at the left end, a negative one at the right.
    virtual void CreateTiles(int tilesCount);
    // Called before the tile joins the list.
    virtual void SetTilePosition(engine::Ref<engine::Transform> tile, bool isFromRightSide);
    virtual void AddedTile(engine::Ref<engine::Transform> /*tileTransform*/) {}
    virtual void DeletedTile(engine::Ref<engine::Transform> /*tileTransform*/) {}
    virtual engine::Ref<engine::Transform> GetTileTemplate() { return backgroundTileTemplate; }
    // The width of the screen.
    virtual float WorldSize() const;
    virtual float PenguinSpeedFactor() const;

    float layerWidth = 0;
    float widthBetweenTiles = 0;
    engine::Ref<engine::Transform> backgroundTileTemplate; // a child, which also serves as the first tile

    engine::Vector3 defaultTileLocalPosition;
    std::vector<engine::Ref<engine::Transform>> backgroundTiles; // from right to left

private:
    engine::Ref<engine::Transform> TakeTile();
    int TilesToCover(float length) const;
    float EndTileX(bool isRightEnd, float tilesFurtherRight) const;

    engine::Vector2 relativeSpeed;
    BackgroundLayerType backgroundLayerType = BackgroundLayerType::None;
    bool isNeedScaleBackgroundTileTemplate = true; // every tile gets unit scale

    engine::Ref<ObjectPool> layerPool;
    bool isTiled = false;
};
