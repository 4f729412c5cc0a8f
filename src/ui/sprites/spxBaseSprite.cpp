/*
 * Holds the sprite reference, scale and blending of a mesh-based sprite, and keeps the collider,
 * the listeners and the atlas's retain count in line with them. Setters store the value, ask the
 * base class for a rebuild and then call NotifyChanged. A retain is taken on waking, moved when
 * the atlas changes and given up on destruction, so the sprite field must not be replaced without
 * moving it.
 */
#include "ui/sprites/spxBaseSprite.h"

#include "engine/scene/SceneObject.h"
#include "ui/layout/ILayoutCellHandler.h"

#include <cmath>

using namespace engine;

void spxBaseSprite::Describe(Fields<spxBaseSprite>& fields) {
    fields.Add("sprite", &spxBaseSprite::sprite);
    fields.Add("color", &spxBaseSprite::color);
    fields.Add("scale", &spxBaseSprite::scale);
    fields.Add("isAdditive", &spxBaseSprite::isAdditive);
    fields.Add("isLayoutSizeLocked", &spxBaseSprite::isLayoutSizeLocked);
    fields.Base<spxBaseMesh>();
}

// Reads the anchor as a cell of a 3 by 3 grid, counted row by row, and returns its share of the
// width and height. Index 5 is column 2, row 1, which gives (1, 0.5).
Vector2 spxBaseSprite::AnchorShares(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    const int column = index % 3;
    const int row = index / 3;
    return Vector2(column, row) / 2;
}

void spxBaseSprite::Awake() {
    spxBaseMesh::Awake();
    spxSpriteCollectionDataRetainCount::AddRetain(sprite.atlas, this);
    UpdateCollider();
}

void spxBaseSprite::OnDestroy() {
    spxSpriteCollectionDataRetainCount::RemoveRetain(sprite.atlas, this);
    spxBaseMesh::OnDestroy();
}

// Without a definition there is no material, and the base class then turns batching off.
Ref<Material> spxBaseSprite::WantedMaterial() {
    const SpriteDefinition* definition = CurrentSprite();
    return definition ? sprite.atlas->MaterialOf(*definition, isAdditive ? Blend::Additive : Blend::Premultiplied)
                      : nullptr;
}

void spxBaseSprite::SetScale(Vector3 newScale) {
    if (Change(scale, newScale))
        NotifyChanged();
}

void spxBaseSprite::SetFlipX(bool flip) {
    // Sets the sign instead of toggling it, so flipping twice with true leaves -2 at -2.
    SetScale(scale.WithX(std::copysign(scale.x, flip ? -1.0f : 1.0f)));
}

void spxBaseSprite::SetFlipY(bool flip) {
    SetScale(scale.WithY(std::copysign(scale.y, flip ? -1.0f : 1.0f)));
}

bool spxBaseSprite::SetSprite(Ref<spxSpriteCollectionData> newCollection, std::string_view spriteName) {
    const int spriteId = newCollection ? newCollection->IndexOf(spriteName) : -1;
    // An unknown name or a null collection leaves the present sprite in place.
    if (spriteId < 0) {
        LogError("SetSprite - Sprite not found in collection: " + std::string(spriteName));
        return false;
    }
    SetSprite(newCollection, spriteId);
    return true;
}

void spxBaseSprite::SetSprite(Ref<spxSpriteCollectionData> newCollection, int spriteId) {
    // An index outside the collection is clamped to it: 12 among 10 sprites becomes 9. A null
    // collection clears the sprite with -1.
    spriteId = newCollection ? ClampInt(spriteId, 0, static_cast<int>(newCollection->Sprites().size()) - 1) : -1;
    if (newCollection == sprite.atlas && spriteId == sprite.index)
        return;
    // Before waking no retain is held, and Awake will take one for whatever atlas is set by then.
    // This must precede the assignment below, which loses the old atlas.
    if (HasAwoken()) {
        spxSpriteCollectionDataRetainCount::RemoveRetain(sprite.atlas, this);
        spxSpriteCollectionDataRetainCount::AddRetain(newCollection, this);
    }
    sprite = {newCollection, spriteId};
    Invalidate();
    NotifyChanged();
}

void spxBaseSprite::ForceBuild() {
    spxBaseMesh::ForceBuild();
    NotifyChanged();
}

void spxBaseSprite::NotifyChanged() {
    // The collider is updated first, so listeners find it matching the new state.
    UpdateCollider();
    SpriteChanged.Raise(this);
}

Bounds spxBaseSprite::GetBounds() const {
    return CurrentSprite() ? ScaledBounds(CurrentSprite()->area) : Bounds();
}

Bounds spxBaseSprite::GetUntrimmedBounds() const {
    return CurrentSprite() ? ScaledBounds(CurrentSprite()->untrimmedArea) : Bounds();
}

Bounds spxBaseSprite::ScaledBounds(const Rect& area) const {
    // A negative scale mirrors the centre, but the size has to stay positive. Centre (3, 0) and
    // size (4, 2) at scale (-2, 1) give centre (-6, 0) and size (8, 2).
    return {area.Center() * scale.XY(), area.Size() * Vector2(std::abs(scale.x), std::abs(scale.y))};
}

void spxBaseSprite::AlignInCell(const LayoutCellInfo& info) {
    const Vector3 position = GetTransform()->LocalPosition();
    // Centring resets x alone and keeps y and z. Other anchors use the untrimmed size, so
    // transparent margins cut from the picture still count.
    GetTransform()->SetLocalPosition(info.anchor == AnchorType::Center
                                         ? position.WithX(0)
                                         : info.Anchored(position, GetUntrimmedBounds().size.XY()));
}

// Places the box so that its anchor point lies at the origin: 100 by 40 with shares of 0.5 starts
// at (-50, -20).
Rect spxBaseSprite::AnchoredBox(Vector2 size, Anchor anchor) {
    const Vector2 corner = -size * AnchorShares(anchor);
    return {corner.x, corner.y, size.x, size.y};
}
