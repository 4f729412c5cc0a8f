#pragma once

#include "ui/sprites/spxBaseMesh.h"
#include "ui/sprites/spxSpriteCollectionData.h"

struct LayoutCellInfo;

// One picture of an atlas, tinted and scaled.
class spxBaseSprite : public spxBaseMesh {
public:
    ENGINE_NESTED_ENUM(Anchor, LowerLeft = 0, LowerCenter = 1, LowerRight = 2, MiddleLeft = 3, MiddleCenter = 4,
                       MiddleRight = 5, UpperLeft = 6, UpperCenter = 7, UpperRight = 8);

    static void Describe(engine::Fields<spxBaseSprite>& fields);
    // In shares of a box, from its bottom-left corner.
    static engine::Vector2 AnchorShares(Anchor anchor);
    // A box whose anchor is at the origin.
    static engine::Rect AnchoredBox(engine::Vector2 size, Anchor anchor);

    // Raised for a new picture or scale.
    engine::Event<engine::Ref<spxBaseSprite>> SpriteChanged;

    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color newColor) { Change(color, newColor); }
    engine::Vector3 Scale() const { return scale; }
    void SetScale(engine::Vector3 newScale);
    bool FlipX() const { return scale.x < 0; }
    bool FlipY() const { return scale.y < 0; }
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);

    // A name is the piece's own, without its atlas. An unknown one is an error and changes nothing.
    bool SetSprite(std::string_view spriteName) { return SetSprite(sprite.atlas, spriteName); }
    bool SetSprite(engine::Ref<spxSpriteCollectionData> newCollection, std::string_view spriteName);
    void SetSprite(int spriteId) { SetSprite(sprite.atlas, spriteId); }
    void SetSprite(engine::Ref<spxSpriteCollectionData> newCollection, int spriteId);
    void SetSprite(const engine::SpriteRef& newSprite) { SetSprite(newSprite.atlas, newSprite.index); }
    int SpriteId() const { return sprite.index; }
    engine::Ref<spxSpriteCollectionData> Collection() const { return sprite.atlas; }
    // Null without a picture.
    const engine::SpriteDefinition* CurrentSprite() const { return sprite.Definition(); }
    bool UsesSpriteCollection(engine::Ref<spxSpriteCollectionData> collection) const {
        return sprite.atlas == collection;
    }

    // In the object's own space, with the sprite's scale.
    virtual engine::Bounds GetBounds() const;
    virtual engine::Bounds GetUntrimmedBounds() const;

    void ForceBuild() override;

protected:
    void Awake() override;
    void OnDestroy() override;
    engine::Ref<engine::Material> WantedMaterial() override;
    // After a change of picture, scale or size.
    virtual void UpdateCollider() {}

    engine::Color32 VertexColor() const { return engine::Color32::From(color.Premultiplied()); }
    engine::Bounds ScaledBounds(const engine::Rect& area) const;
    // Moves the sprite to the cell's anchored edge, from the inside.
    void AlignInCell(const LayoutCellInfo& info);

    bool isLayoutSizeLocked = false; // in a cell it only moves

private:
    void NotifyChanged();

    engine::SpriteRef sprite;
    engine::Color color;
    engine::Vector3 scale = engine::Vector3::One();
    bool isAdditive = false;
};
