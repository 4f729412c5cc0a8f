/*
 * Shows a texture without an atlas, taking both bounds and mesh from the texture's own size. With
 * no texture the area is empty and nothing is drawn.
 */
#pragma once

#include "ui/sprites/spxBaseSprite.h"

// A sprite of a whole texture that is in no atlas, at a unit a pixel.
class spxSpriteFromTexture : public spxBaseSprite {
public:
    static void Describe(engine::Fields<spxSpriteFromTexture>& fields);

    engine::Ref<engine::Texture> GetTexture() const { return texture; }
    void Create(engine::Ref<engine::Texture> newTexture, Anchor newAnchor = Anchor::MiddleCenter);
    // This also puts the anchor back to MiddleCenter, the default of Create().
    void Clear() { Create(nullptr); }

    engine::Bounds GetBounds() const override { return ScaledBounds(Area()); }
    engine::Bounds GetUntrimmedBounds() const override { return GetBounds(); }

protected:
    void OnDestroy() override;
    void Build(engine::Mesh& mesh) override;
    engine::Ref<engine::Material> WantedMaterial() override;

private:
    engine::Rect Area() const;

    engine::Ref<engine::Texture> texture;
    Anchor anchor = Anchor::MiddleCenter;

    // Owned by this sprite: null until WantedMaterial() is first called, and released in
    // OnDestroy().
    engine::Ref<engine::Material> material;
};
